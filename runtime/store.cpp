#include "runtime/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>

#include "runtime/change_log.h"
#include "runtime/durable_writer.h"
#include "runtime/file_reader.h"
#include "runtime/file_sync.h"
#include "runtime/log.h"

namespace rt {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxNameLength = 64;
constexpr int kMaxAsideAttempts = 10000;

std::string errnoText() { return std::strerror(errno); }

// How many lists deep a value goes (a scalar is 0).
int depthOf(const Value& value) {
  if (!value.isList()) return 0;
  int deepest = 0;
  for (const auto& item : value.asList()) deepest = std::max(deepest, depthOf(item));
  return deepest + 1;
}

// Two values are the same for dirty tracking when writing one over the other changes nothing on
// disk: NaN matches NaN, but 0 and -0 differ.
bool identical(const Value& a, const Value& b) {
  if (a.data.index() != b.data.index()) return false;
  if (a.isNumber()) {
    double x = a.asNumber(), y = b.asNumber();
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
    return x == y && std::signbit(x) == std::signbit(y);
  }
  if (a.isList()) {
    const auto& l = a.asList();
    const auto& r = b.asList();
    if (l.size() != r.size()) return false;
    for (std::size_t i = 0; i < l.size(); ++i)
      if (!identical(l[i], r[i])) return false;
    return true;
  }
  return a == b;
}

// ---- writing: values go straight into the file's text, compact and in key order, so the same
// state always gives the same bytes (no JSON tree is built on the way).

void appendNumber(std::string& out, double d) {
  if (std::isnan(d)) {
    out += R"({"number":"NaN"})";
    return;
  }
  if (std::isinf(d)) {
    out += d > 0 ? R"({"number":"Infinity"})" : R"({"number":"-Infinity"})";
    return;
  }
  char buf[32];
  auto [end, error] = std::to_chars(buf, buf + sizeof buf, d);  // the shortest text that reads back
  (void)error;
  std::string_view text(buf, static_cast<std::size_t>(end - buf));
  out += text;
  // "-0" would read back as the whole number 0: the fraction keeps the sign.
  if (d == 0 && std::signbit(d)) out += ".0";
}

// The length of the valid UTF-8 sequence at text[i], or 0 when the byte starts none.
std::size_t utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t n;
  unsigned char lo = 0x80, hi = 0xbf;  // the range of the second byte
  if (c < 0x80) return 1;
  if (c >= 0xc2 && c <= 0xdf) n = 2;
  else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    if (c == 0xe0) lo = 0xa0;        // no overlong forms
    if (c == 0xed) hi = 0x9f;        // no surrogates
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    if (c == 0xf0) lo = 0x90;
    if (c == 0xf4) hi = 0x8f;        // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
  return n;
}

// A JSON string; a byte that is no part of valid UTF-8 becomes U+FFFD (*replaced is set).
void appendString(std::string& out, std::string_view text, bool* replaced) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
      ++i;
    } else if (std::size_t n = utf8Length(text, i); n > 0) {
      out.append(text.data() + i, n);
      i += n;
    } else {
      out += "\xef\xbf\xbd";
      if (replaced) *replaced = true;
      ++i;
    }
  }
  out += '"';
}

void appendValue(std::string& out, const Value& value, bool* replaced) {
  struct Visitor {
    std::string& out;
    bool* replaced;
    void operator()(std::monostate) const { out += "null"; }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(double d) const { appendNumber(out, d); }
    void operator()(const std::string& s) const { appendString(out, s, replaced); }
    void operator()(const List& list) const {
      out += '[';
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        std::visit(*this, list[i].data);
      }
      out += ']';
    }
  };
  std::visit(Visitor{out, replaced}, value.data);
}

std::optional<Value> fromJson(const Json& json, int depth) {
  switch (json.type()) {
    case Json::value_t::null:
      return Value();
    case Json::value_t::boolean:
      return Value(json.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return Value(json.get<double>());
    case Json::value_t::string:
      return Value(json.get<std::string>());
    case Json::value_t::array: {
      if (depth >= Store::kMaxDepth) return std::nullopt;
      List list;
      list.reserve(json.size());
      for (const auto& item : json) {
        auto value = fromJson(item, depth + 1);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
      }
      return Value(std::move(list));
    }
    case Json::value_t::object: {
      // The only object is the wrapper of a number JSON cannot spell.
      if (json.size() != 1 || !json.contains("number") || !json["number"].is_string())
        return std::nullopt;
      const auto& spelled = json["number"].get_ref<const std::string&>();
      if (spelled == "NaN") return Value(std::nan(""));
      if (spelled == "Infinity") return Value(HUGE_VAL);
      if (spelled == "-Infinity") return Value(-HUGE_VAL);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

// The entries of a store's JSON object, in `into` (a later one replaces an earlier); the keys whose
// values no store can hold go in `dropped`.
void entriesOf(const Json& object, std::map<std::string, Value>& into, std::vector<std::string>& dropped) {
  for (const auto& [key, json] : object.items()) {
    auto value = fromJson(json, 0);
    if (value) into.insert_or_assign(key, std::move(*value));
    else dropped.push_back(key);
  }
}

// Renames without ever replacing an existing file; false with errno set when it did not happen.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  // A file system without the flag: check first (nothing else writes in the save folder).
  std::error_code ec;
  if (std::filesystem::exists(to, ec) || ec) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Writes a file that must not exist yet, whole and durable; false with errno set (EEXIST: the name
// is taken), leaving no part of it behind.
bool writeNewFile(const std::filesystem::path& file, std::string_view bytes) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int saved = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    ::unlink(file.c_str());
    errno = saved == EEXIST ? EIO : saved;
  }
  return ok;
}

// Puts `file` (or a copy of it) at the first free "<file>.damaged-N" with `put`, which must never
// replace an existing file, then syncs the folder; false with errno set (EEXIST: every name is taken).
bool putAside(const std::filesystem::path& file, std::filesystem::path& aside,
              const std::function<bool(const std::filesystem::path&)>& put) {
  for (int n = 1; n <= kMaxAsideAttempts; ++n) {
    aside = file;
    aside += ".damaged-" + std::to_string(n);
    if (put(aside)) {
      fsyncFolder(file.parent_path());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

bool copyAside(const std::filesystem::path& file, const std::string& bytes, std::filesystem::path& aside) {
  return putAside(file, aside, [&](const std::filesystem::path& to) { return writeNewFile(to, bytes); });
}

bool renameAside(const std::filesystem::path& file, std::filesystem::path& aside) {
  return putAside(file, aside, [&](const std::filesystem::path& to) { return renameNoReplace(file, to); });
}

}  // namespace

std::string encodeValue(const Value& value) {
  if (depthOf(value) > Store::kMaxDepth) return {};
  std::string out;
  appendValue(out, value, nullptr);
  return out;
}

std::optional<Value> decodeValue(std::string_view json) {
  Json parsed = Json::parse(json.begin(), json.end(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return fromJson(parsed, 0);
}

// ---- Store ----

Store::Store(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)) {
  load();
}

bool Store::has(const std::string& key) const { return values_.count(key) != 0; }

std::optional<Value> Store::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Store::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.asBool(fallback);
}

double Store::getNumber(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.asNumber(fallback);
}

std::string Store::getText(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.asText(fallback);
}

void Store::set(const std::string& key, Value value) {
  if (depthOf(value) > kMaxDepth) {
    Log::line("store \"" + name_ + "\": value of key \"" + printable(key) + "\" nests deeper than " +
              std::to_string(kMaxDepth) + " lists; not stored");
    return;
  }
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (!identical(it->second, value)) {
    it->second = std::move(value);
    encoded_.erase(key);
  } else {
    return;
  }
  dirty_ = true;
}

void Store::remove(const std::string& key) {
  if (values_.erase(key) == 0) return;
  encoded_.erase(key);
  dirty_ = rewriteWhole_ = true;  // the log holds no removals
}

void Store::clear() {
  if (values_.empty()) return;
  values_.clear();
  encoded_.clear();
  dirty_ = rewriteWhole_ = true;
}

void Store::reload() { load(); }

void Store::load() {
  values_.clear();
  encoded_.clear();
  dirty_ = false;
  keepFileReason_.clear();
  log_.close();
  rewriteWhole_ = true;  // the first save of a run starts the change log afresh
  std::error_code ec;
  logOnDisk_ = std::filesystem::symlink_status(changeLogOf(file_), ec).type() != std::filesystem::file_type::not_found;

  std::string text, why;
  std::string damage;
  switch (readSmallFile(file_, kMaxFileBytes, text, why)) {
    case FileRead::Missing:
      return;
    case FileRead::Failed:
    case FileRead::NotRegular:  // a FIFO, a device or a folder: never opened, never replaced
      keepFileReason_ = file_.string() + " could not be read (" + why + ")";
      Log::line("store \"" + name_ + "\": " + keepFileReason_ + "; opening empty, the file is kept");
      return;
    case FileRead::TooLarge:
      // No save is that large: kept aside unread like a damaged file, so the store can save again.
      damage = why;
      break;
    case FileRead::Read:
      break;
  }

  Json parsed = damage.empty() ? Json::parse(text, nullptr, false) : Json();
  std::map<std::string, Value> loaded;
  if (!damage.empty()) {
  } else if (parsed.is_discarded()) {
    damage = "not valid JSON";
  } else if (!parsed.is_object()) {
    damage = "not a JSON object";
  } else {
    std::vector<std::string> dropped;  // keys whose values no store can hold
    entriesOf(parsed, loaded, dropped);
    if (!dropped.empty()) dropUnstorable(dropped, text);
  }
  if (damage.empty()) {
    values_ = std::move(loaded);
    replayChangeLog(text);
    return;
  }
  if (!moveAside(damage)) {
    keepFileReason_ = file_.string() + " does not parse and could not be moved aside";
    return;
  }
  // The log extends the file that went aside, and goes with it: the next save would replace it.
  if (std::filesystem::path log = changeLogOf(file_), aside; logOnDisk_ && std::filesystem::is_regular_file(log, ec)) {
    if (renameAside(log, aside)) Log::line("store \"" + name_ + "\": its change log goes aside with it, to " + aside.string());
  }
  fallBackToDurableCopy();
}

// The turns saved since the file was last written whole, replayed over it. A last line cut short
// (a kill in the middle of its write) is dropped quietly: that turn's save never finished. Lines
// that fail their check are damage: what comes before them is kept, and the log as it was is
// copied aside first, since the next save starts it afresh.
void Store::replayChangeLog(const std::string& base) {
  const auto path = changeLogOf(file_);
  std::string log, why;
  switch (readSmallFile(path, kMaxFileBytes, log, why)) {
    case FileRead::Missing:
      return;
    case FileRead::Read:
      break;
    case FileRead::NotRegular:  // a FIFO, a device or a folder holds no save: never opened
      Log::line("store \"" + name_ + "\": its change log " + path.string() + " is " + why + "; opening the file alone");
      return;
    case FileRead::TooLarge:
    case FileRead::Failed: {
      // Moved aside before a save could replace it.
      const std::string what = "store \"" + name_ + "\": its change log " + path.string() + " could not be read (" + why + ")";
      std::filesystem::path aside;
      if (renameAside(path, aside)) {
        Log::line(what + "; moved aside to " + aside.string() + ", opening the file alone");
      } else {
        keepFileReason_ = path.string() + " could not be read or moved aside (" + errnoText() + ")";
        Log::line(what + "; " + keepFileReason_ + ": the store is not written");
      }
      return;
    }
  }
  LogContents contents = readChangeLog(log, base);
  if (contents.stale) return;
  std::size_t applied = 0;
  for (const auto& entries : contents.entries) {
    Json parsed = Json::parse(entries, nullptr, false);
    std::map<std::string, Value> changed;
    std::vector<std::string> dropped;
    if (!parsed.is_discarded() && parsed.is_object()) entriesOf(parsed, changed, dropped);
    if (parsed.is_discarded() || !parsed.is_object() || !dropped.empty()) {
      contents.damaged = true;  // a line the game never writes
      break;
    }
    for (auto& [key, value] : changed) values_.insert_or_assign(key, std::move(value));
    ++applied;
  }
  if (contents.damaged) {
    const std::string what = "store \"" + name_ + "\": its change log " + path.string() + " is damaged after " +
                             std::to_string(applied) + (applied == 1 ? " change" : " changes");
    std::filesystem::path aside;
    if (copyAside(path, log, aside)) {
      Log::line(what + "; the changes before it are kept and the log as it was is copied to " + aside.string());
    } else {
      keepFileReason_ = path.string() + " is damaged and could not be copied aside (" + errnoText() + ")";
      Log::line(what + "; the changes before it are kept, " + keepFileReason_ + ": the store is not written");
    }
  } else if (contents.tornBytes > 0) {
    Log::line("store \"" + name_ + "\": the last line of its change log was cut short (" +
              std::to_string(contents.tornBytes) + " bytes, a save that never finished); dropped");
  }
}

// A file torn by a power loss: the last durable copy beside it holds the store as it stood a
// moment earlier. It is read as a store of its own (its damage, if any, handled the same way).
void Store::fallBackToDurableCopy() {
  const auto copy = durableCopyOf(file_);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(copy, ec)) return;
  Store durable(name_, copy);
  if (durable.values_.empty()) return;
  values_ = std::move(durable.values_);
  encoded_.clear();
  dirty_ = true;  // the store's own file is written again from it
  Log::line("store \"" + name_ + "\": opened from its last durable copy " + copy.string());
}

// The rest of the file is kept; the next flush writes it without the dropped keys, so a copy of the
// file as it was goes beside it first. Without that copy the file is kept and never written.
void Store::dropUnstorable(const std::vector<std::string>& keys, const std::string& bytes) {
  std::string names;
  for (const auto& key : keys) names += (names.empty() ? "\"" : ", \"") + printable(key) + "\"";
  const std::string what = "store \"" + name_ + "\": " + file_.string() + (keys.size() == 1 ? ": key " : ": keys ") +
                           names + (keys.size() == 1 ? " holds" : " hold") + " no storable value";
  std::filesystem::path aside;
  if (copyAside(file_, bytes, aside)) {
    Log::line(what + "; dropped, the rest is kept and the file as it was is copied to " + aside.string());
    dirty_ = true;
    return;
  }
  keepFileReason_ = errno == EEXIST ? "every name to copy " + file_.string() + " aside is taken"
                                    : file_.string() + " holds values no store can hold and could not be copied to " +
                                          aside.string() + " (" + errnoText() + ")";
  Log::line(what + "; dropped, " + keepFileReason_ + ": the file is kept and not written");
}

// Moves a damaged file to the first free "<file>.damaged-N" so that it is kept for inspection and
// the next flush cannot overwrite it.
bool Store::moveAside(const std::string& why) {
  std::filesystem::path aside;
  const std::string what = "store \"" + name_ + "\": " + file_.string() + " does not parse (" + why + ")";
  if (renameAside(file_, aside)) {
    Log::line(what + "; moved aside to " + aside.string() + ", opening empty");
    return true;
  }
  if (errno != EEXIST) {
    Log::line(what + " and could not be moved to " + aside.string() + " (" + errnoText() +
              "); opening empty, the file is kept and not written");
    return false;
  }
  Log::line(what + " and every name to move it aside is taken; opening empty, the file is kept and not written");
  return false;
}

void Store::reportFailure(const std::string& message) {
  // A store that keeps failing is retried every turn; one line per distinct failure is enough.
  if (message != lastFailure_) Log::line(message);
  lastFailure_ = message;
}

// Puts the whole file in place, then starts the change log over it; "" or why the file could not be
// written. A log that cannot be started costs only speed: every save then writes the file whole.
std::string Store::writeWhole(const std::string& text) {
  // With a writer, durability is its work: this thread never waits for the disk.
  const auto folder = file_.parent_path();
  std::string why = replaceBySpare(file_, text, !writer_, swapWithSpare_);
  if (!why.empty() && errno == ENOENT && !folder.empty()) {
    // A missing save folder is made; rare, so it costs an ordinary turn nothing.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) why = "cannot create folder " + folder.string() + ": " + ec.message();
    else why = replaceBySpare(file_, text, !writer_, swapWithSpare_);
  }
  if (!why.empty()) return why;
  const auto log = changeLogOf(file_);
  std::string logWhy;
  if (writer_) {
    logWhy = log_.start(log, file_, text);
    logOnDisk_ = true;
  } else if (logOnDisk_) {
    // A log over an older file must not be replayed over this one.
    if (::unlink(log.c_str()) == 0 || errno == ENOENT) logOnDisk_ = false;
    else logWhy = "cannot remove " + log.string() + ": " + errnoText();
  }
  if (logWhy != logTrouble_ && !logWhy.empty())
    Log::line("store \"" + name_ + "\": no change log (" + logWhy + "); each save writes the file whole");
  logTrouble_ = logWhy;
  rewriteWhole_ = !logTrouble_.empty();
  return {};
}

bool Store::flush() {
  const std::string prefix = "store \"" + name_ + "\": could not save " + file_.string();
  if (!keepFileReason_.empty()) {
    reportFailure(prefix + " (" + keepFileReason_ + ")");
    return false;
  }

  bool replaced = false;
  std::string text, changed = "{";  // the whole file, and what changed since the last save
  text.reserve(lastSize_ + 64);
  text += '{';
  // Each entry's text is made once and kept until its value changes: a turn that changes one flag
  // encodes that flag alone. Both maps are in key order, so they are walked side by side.
  auto cached = encoded_.begin();
  for (const auto& [key, value] : values_) {
    if (cached == encoded_.end() || cached->first != key) {
      Encoded entry;
      appendString(entry.text, key, &entry.replaced);
      entry.text += ':';
      appendValue(entry.text, value, &entry.replaced);
      cached = encoded_.emplace_hint(cached, key, std::move(entry));
      if (changed.size() > 1) changed += ',';
      changed += cached->second.text;
    }
    if (text.size() > 1) text += ',';
    text += cached->second.text;
    replaced |= cached->second.replaced;
    ++cached;
  }
  text += "}\n";
  changed += '}';
  lastSize_ = text.size();
  if (replaced)
    Log::line("store \"" + name_ + "\": a text is not valid UTF-8; its bad bytes are saved as U+FFFD");

  // A turn's changes go on the end of the change log, one short write; now and then the file is
  // written whole and the log started afresh. Without a writer the file is always written whole.
  const bool appended = writer_ && !rewriteWhole_ && log_.bytes() + changed.size() < kLogLimit &&
                        log_.append(logEntriesLine(changed));
  if (!appended) {
    // Until a whole write succeeds, every save is whole: the entries this one encoded are kept as
    // written, so a later line would leave them out.
    rewriteWhole_ = true;
    if (std::string why = writeWhole(text); !why.empty()) {
      reportFailure(prefix + " (" + why + ")");
      return false;
    }
  }
  if (onFlushed) onFlushed(*this, text);
  if (writer_) {
    writer_->submit(file_, std::move(text));
  } else if (!fsyncFolder(file_.parent_path())) {
    // The new file is in place, but only the folder's fsync makes the rename itself durable;
    // stay dirty so the next turn tries again.
    reportFailure(prefix + " (syncing folder " + file_.parent_path().string() + ": " + errnoText() + ")");
    return false;
  }

  if (!lastFailure_.empty()) Log::line("store \"" + name_ + "\": saved again to " + file_.string());
  lastFailure_.clear();
  dirty_ = false;
  return true;
}

// ---- StoreRegistry ----

StoreRegistry::StoreRegistry(std::filesystem::path saveDir)
    : writer_(std::make_unique<DurableWriter>()), saveDir_(std::move(saveDir)) {}

StoreRegistry::~StoreRegistry() { flushAll(); }

bool StoreRegistry::validName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

Store* StoreRegistry::open(const std::string& name) {
  if (!validName(name)) {
    Log::line("store \"" + printable(name) +
              "\": refused, a store name is 1 to 64 letters, digits, '_' or '-'");
    return nullptr;
  }
  auto it = stores_.find(name);
  if (it == stores_.end()) {
    auto store = std::make_unique<Store>(name, saveDir_ / (name + ".json"));
    store->keepDurableBy(writer_.get());
    it = stores_.emplace(name, std::move(store)).first;
  }
  return it->second.get();
}

std::vector<const Store*> StoreRegistry::opened() const {
  std::vector<const Store*> all;
  for (const auto& [name, store] : stores_) all.push_back(store.get());
  return all;
}

void StoreRegistry::flushDirty() {
  for (auto& [name, store] : stores_)
    if (store->dirty()) store->flush();
  logWriterFailures();
}

void StoreRegistry::flushAll() {
  flushDirty();
  writer_->waitDurable();
  logWriterFailures();
}

void StoreRegistry::logWriterFailures() {
  for (const auto& failure : writer_->takeFailures()) Log::line("stores: " + failure);
}

}  // namespace rt
