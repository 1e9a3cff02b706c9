#pragma once
// A translator made in the test, without a .qm file: it answers from a
// table of (context, source) pairs, so a test sees how the program's own
// patterns come out in a language that orders, counts and numbers its own
// way. Installed for the test's lifetime.
#include <QCoreApplication>
#include <QTranslator>
#include <functional>
#include <map>
#include <utility>

class TFakeTranslator : public QTranslator {
 public:
  // A translation; n is the count of a plural text (-1 for any other).
  using TText = std::function<QString(int n)>;

  TFakeTranslator() { QCoreApplication::installTranslator(this); }
  ~TFakeTranslator() override { QCoreApplication::removeTranslator(this); }

  void Add(const char* context, const char* source, const QString& text) {
    texts_[{context, source}] = [text](int) { return text; };
  }
  void AddPlural(const char* context, const char* source, TText text) {
    texts_[{context, source}] = std::move(text);
  }

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int n) const override {
    const auto found = texts_.find({context, source});
    return found == texts_.end() ? QString() : found->second(n);
  }

 private:
  std::map<std::pair<QByteArray, QByteArray>, TText> texts_;
};
