#pragma once
// Errors raised by the platform layer. Every event handler runs through
// RunGuarded (Guard.h), which shows any of them in the standard error box.
#include <stdexcept>
#include <string>

class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
