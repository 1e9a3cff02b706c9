#pragma once
// Errors raised by the platform layer. Every event handler runs through
// RunGuarded (Guard.h), which shows any of them in the standard error box.
//
// Code without Qt (the move message checks) cannot translate: it raises an
// error with its English pattern, the pattern's context for the translation
// tools and the parts for %1, %2 ...; what() is the English text, and the
// error box shows the pattern in the player's language (ErrorText, Guard.h).
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  EPlatformError(const char* context, const char* pattern, std::vector<std::string> args)
      : std::runtime_error(FillPattern(pattern, args)), context_(context), pattern_(pattern), args_(std::move(args)) {}

  // Empty for an error raised with its text ready to show.
  const char* Context() const { return context_; }
  const char* Pattern() const { return pattern_; }
  const std::vector<std::string>& Args() const { return args_; }

  // %1 to %9 replaced in one pass, so a part that itself reads "%1" stays so.
  static std::string FillPattern(const char* pattern, const std::vector<std::string>& args) {
    std::string text;
    for (const char* p = pattern; *p != '\0'; ++p) {
      const std::size_t index = p[1] >= '1' && p[1] <= '9' ? std::size_t(p[1] - '1') : args.size();
      if (*p == '%' && index < args.size()) {
        text += args[index];
        ++p;
      } else {
        text += *p;
      }
    }
    return text;
  }

 private:
  const char* context_ = "";
  const char* pattern_ = "";
  std::vector<std::string> args_;
};

class ESocketError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

class EConvertError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

class EFOpenError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

class EInvalidGraphic : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};
