#pragma once

#include <memory>

namespace tredlix::testing {

// A second process under this test program's name, there until it is destroyed.
class Namesake {
 public:
  virtual ~Namesake() = default;
  virtual bool Started() const = 0;
};

// A forked child that waits to be killed.
std::unique_ptr<Namesake> StartNamesake();

}  // namespace tredlix::testing
