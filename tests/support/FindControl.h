#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <stdexcept>

namespace tredlix::testing {

// The child of that name and type; a test failure, and an exception that ends the test,
// when there is none.
template <class T>
T& FindControl(const QObject& parent, const QString& name) {
  T* control = parent.findChild<T*>(name);
  if (control == nullptr) {
    ADD_FAILURE() << "no control " << name.toStdString();
    throw std::runtime_error("missing control");
  }
  return *control;
}

template <class T>
T& FindControl(const QObject& parent, const char* name) {
  return FindControl<T>(parent, QString::fromLatin1(name));
}

}  // namespace tredlix::testing
