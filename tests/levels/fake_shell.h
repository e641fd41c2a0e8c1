#pragma once
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/level_host.h"

namespace levels::test {

// The shell as a level sees it: coins, free hints and a record of the calls made to it.
class FakeShell : public rt::Clip, public rt::LevelHost {
 public:
  FakeShell();
  double coins = 0, hints = 0;
  std::vector<std::string> calls;
  double& coinPoint() override { return coins; }
  double& hintPoint() override { return hints; }
  void Updatefun() override { calls.push_back("Updatefun"); }
  void storeobject1() override { calls.push_back("storeobject1"); }
  void purchaseEarn() override { calls.push_back("purchaseEarn"); }
  int langvar() const override { return 1; }
  rt::Clip* LoaderAnim() override { return child("LoaderAnim"); }
};

}  // namespace levels::test
