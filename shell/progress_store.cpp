/*
 * Loads the shell's progress from a key-value store and writes it back. Values pass through Reader
 * into a Progress that already holds the defaults, so a missing or refused key leaves its default.
 * On saving, the two writers turn fields into key and value pairs, set them and ask for a flush.
 * Open batches share one depth count and one pending mark, which hold that flush back until the
 * outermost closes. Keys are spelled out in read(), in one of the entry lists and in readOrder(),
 * so a new field has to be added to all three.
 */
#include "shell/progress_store.h"

#include <cmath>

#include "runtime/log.h"

namespace shell {
namespace {

std::string numbered(const char* family, int n) { return family + std::to_string(n); }

// The finite test is needed because infinity equals its own floor and would pass as whole.
bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }
bool dayOfMonth(double v) { return whole(v) && v >= 1 && v <= 31; }

// How a stored number is checked before it is taken.
enum class NumberKind { LevelIndex, ChargedMark, Coins, Day, OptionalDay };

// Writes out only on success, so a refused value leaves the caller's default untouched.
bool acceptNumber(NumberKind kind, const rt::Value& value, double& out) {
  if (!value.isNumber()) return false;
  double v = value.asNumber();
  switch (kind) {
    case NumberKind::LevelIndex:
      // One past the last level is accepted: with 15 levels, 16 passes and 17 is refused.
      if (!whole(v) || v < 1 || v > kLevelCount + 1) return false;
      break;
    case NumberKind::ChargedMark:
      if (v != 0 && v != 1) return false;
      break;
    case NumberKind::Coins:
      if (!std::isfinite(v) || v < 0 || v > ProgressStore::kMaxCoins) return false;
      // For example, 12.7 is taken as 12.
      v = std::floor(v);  // a stray fraction is cut, the coins are kept
      break;
    case NumberKind::Day:
      if (!dayOfMonth(v)) return false;
      break;
    case NumberKind::OptionalDay:
      // NaN is the unset mark kUnsetDay here, so it is a good value and not damage.
      if (!std::isnan(v) && !dayOfMonth(v)) return false;
      break;
  }
  out = v;
  return true;
}

class Reader {
 public:
  explicit Reader(const rt::Store& store) : store_(store) {}

  void number(const std::string& key, double& field, NumberKind kind) const {
    auto value = store_.get(key);
    // A missing key is normal on a first start, so it is not logged.
    if (!value) return;
    if (!acceptNumber(kind, *value, field)) rejected(key);
  }
  void flag(const std::string& key, bool& field) const {
    auto value = store_.get(key);
    if (!value) return;
    if (value->isBool())
      field = value->asBool();
    else
      rejected(key);
  }

 private:
  void rejected(const std::string& key) const {
    rt::Log::line(std::string(ProgressStore::kName) + ": bad value under \"" + key +
                  "\", the default is kept");
  }
  const rt::Store& store_;
};

}  // namespace

ProgressStore::ProgressStore(rt::Store* store) : store_(store) {}

Progress ProgressStore::read() const {
  Progress p;
  if (!store_) return p;
  Reader r(*store_);
  r.number("Index", p.Index, NumberKind::LevelIndex);
  r.number("mycoinvar", p.mycoinvar, NumberKind::ChargedMark);
  r.number("coinPoint", p.coinPoint, NumberKind::Coins);
  r.number("giftDay", p.giftDay, NumberKind::Day);
  r.number("lastFbShare", p.lastFbShare, NumberKind::OptionalDay);
  r.number("lastFbInvite", p.lastFbInvite, NumberKind::OptionalDay);
  r.number("lastTwShare", p.lastTwShare, NumberKind::OptionalDay);
  r.number("lastcommanShare", p.lastcommanShare, NumberKind::OptionalDay);
  for (int n = 1; n <= kFamilySize; ++n) {
    r.flag(numbered("levelCompletedPoints_", n), p.levelCompletedPoints_[n]);
    r.flag(numbered("Walkthrough_", n), p.Walkthrough_[n]);
    r.flag(numbered("levelopen_", n), p.levelopen_[n]);
  }
  r.flag("isFacebookAvaiable", p.isFacebookAvaiable);
  r.flag("isFacebookAvaiable1", p.isFacebookAvaiable1);
  r.flag("isTwitterAvaiable", p.isTwitterAvaiable);
  r.flag("commanShare", p.commanShare);
  r.flag("alllevelCompleted", p.alllevelCompleted);
  return p;
}

std::vector<StoreEntry> ProgressStore::coinEntries(const Progress& p) {
  return {{"Index", p.Index}, {"mycoinvar", p.mycoinvar}, {"coinPoint", p.coinPoint}};
}

std::vector<StoreEntry> ProgressStore::otherEntries(const Progress& p) {
  std::vector<StoreEntry> e = {{"giftDay", p.giftDay},
                               {"lastFbShare", p.lastFbShare},
                               {"lastFbInvite", p.lastFbInvite},
                               {"lastTwShare", p.lastTwShare},
                               {"lastcommanShare", p.lastcommanShare}};
  for (int n = 1; n <= kFamilySize; ++n) {
    e.push_back({numbered("Walkthrough_", n), p.Walkthrough_[n]});
    e.push_back({numbered("levelCompletedPoints_", n), p.levelCompletedPoints_[n]});
    e.push_back({numbered("levelopen_", n), p.levelopen_[n]});
  }
  e.push_back({"isFacebookAvaiable", p.isFacebookAvaiable});
  e.push_back({"isFacebookAvaiable1", p.isFacebookAvaiable1});
  e.push_back({"isTwitterAvaiable", p.isTwitterAvaiable});
  e.push_back({"commanShare", p.commanShare});
  e.push_back({"alllevelCompleted", p.alllevelCompleted});
  return e;
}

// Follows the order of the calls in read(), which differs from otherEntries():
// levelCompletedPoints_ comes before Walkthrough_ here.
std::vector<std::string> ProgressStore::readOrder() {
  std::vector<std::string> keys = {"Index",       "mycoinvar",    "coinPoint",
                                   "giftDay",     "lastFbShare",  "lastFbInvite",
                                   "lastTwShare", "lastcommanShare"};
  for (int n = 1; n <= kFamilySize; ++n) {
    keys.push_back(numbered("levelCompletedPoints_", n));
    keys.push_back(numbered("Walkthrough_", n));
    keys.push_back(numbered("levelopen_", n));
  }
  for (const char* k :
       {"isFacebookAvaiable", "isFacebookAvaiable1", "isTwitterAvaiable", "commanShare", "alllevelCompleted"})
    keys.push_back(k);
  return keys;
}

void ProgressStore::storeobject(const Progress& p) {
  write(coinEntries(p));
  flush();
}

void ProgressStore::storeobject1(const Progress& p) {
  write(otherEntries(p));
  flush();
}

void ProgressStore::write(const std::vector<StoreEntry>& entries) {
  if (!store_) return;
  for (const auto& e : entries) store_->set(e.key, e.value);
}

void ProgressStore::flush() {
  // Inside a batch the request is only noted; closeBatch() carries it out.
  if (depth_ > 0) {
    pending_ = true;
    return;
  }
  if (!store_) return;
  // Counts attempts, so a flush that fails is counted too.
  ++flushes_;
  store_->flush();  // a failed flush is logged by the store and changes nothing in play
}

void ProgressStore::closeBatch() {
  // With two nested batches the inner close takes the depth from 2 to 1 and returns; the outer one
  // reaches 0 and flushes once. The depth must drop first, or flush() would only mark itself
  // pending again.
  if (--depth_ > 0 || !pending_) return;
  pending_ = false;
  flush();
}

}  // namespace shell
