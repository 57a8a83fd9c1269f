/*
 * Converts the JSON description of simulated devices into device states and back. While the text
 * is parsed, a callback watches for repeated keys; field readers then walk the finished tree and
 * fill in states that start out with their defaults. The readers pass along the place of their
 * value, such as "devices[0].pedals", and throw at the first problem. The parse entry point turns
 * that into a failed result, and the file-level functions add the file name.
 */
#include "device/SimulatorStateFile.h"

#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/DeviceTable.h"
#include "device/SimulatorBus.h"
#include "fileio/FileError.h"
#include "fileio/FileReplace.h"

namespace tredlix {
namespace {

using nlohmann::json;

// Thrown only inside this file, to carry a problem up to the parse entry point.
struct StateError {
  SimulatorStateProblem What;
};

// `where`: nothing for the top level.
[[noreturn]] void Problem(const std::optional<std::string>& where, SimulatorStateFault fault,
                          std::vector<std::string> values = {}) {
  throw StateError{{fault, where, std::move(values), {}}};
}

// Runs before the fields are looked up, because contains() answers false for a value that is not
// an object, and a wrong type would then pass as one with nothing but defaults. An unknown key
// ends the load, so a misspelt field is reported, not dropped.
void CheckKeys(const json& object, const std::optional<std::string>& where, const std::set<std::string>& known) {
  if (!object.is_object()) {
    Problem(where, SimulatorStateFault::NotAnObject);
  }
  for (const auto& item : object.items()) {
    if (known.count(item.key()) == 0) {
      Problem(where, SimulatorStateFault::UnknownField, {item.key()});
    }
  }
}

// Takes integers only, so 3.0 is refused. An unsigned number too big for int64 turns negative in
// get: 18446744073709551615 becomes -1. It is still refused as long as lowest is not below 0,
// which holds for the callers here.
int WholeNumberField(const json& value, const std::string& where, int lowest, int highest) {
  if (!value.is_number_integer() || value.get<std::int64_t>() < lowest || value.get<std::int64_t>() > highest) {
    Problem(where, SimulatorStateFault::WholeNumberExpected, {std::to_string(lowest), std::to_string(highest)});
  }
  return static_cast<int>(value.get<std::int64_t>());
}

std::uint8_t ByteField(const json& value, const std::string& where) {
  return static_cast<std::uint8_t>(WholeNumberField(value, where, 0, 255));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

template <std::size_t N>
void HexField(const json& value, const std::string& where, std::array<std::uint8_t, N>& bytes) {
  // Does not return, since Problem throws. The code after the checks relies on that: get_ref needs
  // a string.
  const auto expected = [&where] { Problem(where, SimulatorStateFault::HexDigitsExpected, {std::to_string(2 * N)}); };
  if (!value.is_string()) {
    expected();
  }
  const auto& text = value.get_ref<const std::string&>();
  if (text.size() != 2 * N) {
    expected();
  }
  // Two digits make a byte, the high one first: "1A" gives 1 * 16 + 10 = 26. A bad digit can leave
  // earlier bytes already written, but the device being filled is dropped with the throw.
  for (std::size_t i = 0; i < N; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) {
      expected();
    }
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
}

void VersionField(const json& value, const std::string& where, SimulatedDeviceState& device) {
  const auto expected = [&where] { Problem(where, SimulatorStateFault::VersionExpected); };
  if (!value.is_string()) {
    expected();
  }
  std::uint8_t* const parts[] = {&device.VersionMajor, &device.VersionMinor, &device.VersionRevision};
  const auto& text = value.get_ref<const std::string&>();
  std::size_t position = 0;
  for (std::size_t part = 0; part < 3; ++part) {
    // The size test must come first to keep the index inside the text; the increment then steps
    // over the dot.
    if (part > 0 && (position >= text.size() || text[position++] != '.')) {
      expected();
    }
    int number = 0;
    std::size_t digits = 0;
    // Stopping after four digits keeps number at 9999 or less, so it cannot overflow however long
    // the text is. In "00001" the fifth digit is left standing and fails as a missing dot or as
    // trailing text.
    for (; position < text.size() && text[position] >= '0' && text[position] <= '9' && digits < 4;
         ++position, ++digits) {
      number = number * 10 + (text[position] - '0');
    }
    if (digits == 0 || number > 255) {
      expected();
    }
    *parts[part] = static_cast<std::uint8_t>(number);
  }
  if (position != text.size()) {
    expected();
  }
}

// Longer than any path or serial number a system gives a HID device.
constexpr std::size_t TextFieldLimit = 255;

std::string TextField(const json& value, const std::string& where) {
  if (!value.is_string() || value.get_ref<const std::string&>().size() > TextFieldLimit) {
    Problem(where, SimulatorStateFault::TextTooLong, {std::to_string(TextFieldLimit)});
  }
  return value.get<std::string>();
}

// Half a pair is refused, not completed with a default. The pedal counts from 1, the common data
// index from 0.
ChangedByteFault ChangedByteField(const json& value, const std::string& where) {
  CheckKeys(value, where, {"pedal", "common"});
  if (!value.contains("pedal") || !value.contains("common")) {
    Problem(where, SimulatorStateFault::PedalAndCommonExpected);
  }
  return {WholeNumberField(value["pedal"], where + ".pedal", 1, MaxPedals),
          WholeNumberField(value["common"], where + ".common", 0, static_cast<int>(CommonDataSize) - 1)};
}

void SettingField(const json& value, const std::string& where, PedalSetting& setting) {
  CheckKeys(value, where, {"mode", "common", "additional"});
  if (value.contains("mode")) setting.OutputMode = ByteField(value["mode"], where + ".mode");
  if (value.contains("common")) HexField(value["common"], where + ".common", setting.CommonData);
  if (value.contains("additional")) HexField(value["additional"], where + ".additional", setting.AdditionalData);
}

SimulatedDeviceState DeviceField(const json& value, const std::string& where) {
  SimulatedDeviceState device;
  CheckKeys(value, where,
            {"version", "pedals", "pressed", "unresponsive", "serial", "path", "changedByte", "settings"});
  if (value.contains("version")) VersionField(value["version"], where + ".version", device);
  if (value.contains("pedals")) device.Pedals = ByteField(value["pedals"], where + ".pedals");
  if (value.contains("pressed")) device.Pressed = ByteField(value["pressed"], where + ".pressed");
  if (value.contains("unresponsive")) {
    if (!value["unresponsive"].is_boolean()) {
      Problem(where + ".unresponsive", SimulatorStateFault::TrueOrFalseExpected);
    }
    device.Unresponsive = value["unresponsive"].get<bool>();
  }
  if (value.contains("serial")) device.SerialNumber = TextField(value["serial"], where + ".serial");
  if (value.contains("path")) {
    device.Path = TextField(value["path"], where + ".path");
    // An empty Path stands for a device that names none, and serializing leaves it out, so a path
    // that is given must have text.
    if (device.Path.empty()) Problem(where + ".path", SimulatorStateFault::EmptyPath);
  }
  if (value.contains("changedByte")) {
    device.ChangedByte = ChangedByteField(value["changedByte"], where + ".changedByte");
  }
  if (value.contains("settings")) {
    const json& settings = value["settings"];
    // Keeps the index below MaxPedals in the loop that writes device.Settings[i]. A shorter list
    // is accepted, and the settings it does not reach keep their defaults.
    if (!settings.is_array() || settings.size() > static_cast<std::size_t>(MaxPedals)) {
      Problem(where + ".settings", SimulatorStateFault::TooManySettings, {std::to_string(MaxPedals)});
    }
    for (std::size_t i = 0; i < settings.size(); ++i) {
      SettingField(settings[i], where + ".settings[" + std::to_string(i) + "]", device.Settings[i]);
    }
  }
  return device;
}

// The reverse of HexField: 26 splits into the halves 1 and 10 and becomes "1A".
std::string Hex(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    text += Digits[bytes[i] >> 4];
    text += Digits[bytes[i] & 0x0F];
  }
  return text;
}

// Opening by path must find one device.
void CheckPathsDiffer(const std::vector<SimulatedDeviceState>& devices) {
  std::set<std::string> paths;
  for (std::size_t i = 0; i < devices.size(); ++i) {
    const std::string path = SimulatorBus::PathOf(devices[i], static_cast<int>(i));
    if (!paths.insert(path).second) {
      Problem("devices[" + std::to_string(i) + "].path", SimulatorStateFault::PathOfEarlierDevice, {path});
    }
  }
}

// Where the parser is, for naming a field given twice in the terms of the other problems.
class DuplicateKeyFinder {
 public:
  // A parser callback: keeps every element, notes the first key given twice in one object.
  bool operator()(int depth, json::parse_event_t event, json& parsed) {
    static_cast<void>(depth);
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        // ChildWhere must run before the new frame is added, since it names the new container from
        // the one around it.
        frames_.push_back({ChildWhere(), event == json::parse_event_t::array_start, 0, {}, {}});
        break;
      case json::parse_event_t::key:
        // The finished tree keeps one value per key, so a repeat shows only while parsing. For
        // {"devices": [{"pedals": 1, "pedals": 2}]} the problem's place is "devices[0]" and its
        // value "pedals".
        if (!frames_.back().Keys.insert(parsed.get<std::string>()).second && !duplicate_) {
          duplicate_ = {SimulatorStateFault::FieldGivenTwice, frames_.back().Where, {parsed.get<std::string>()}, {}};
        }
        frames_.back().LastKey = parsed.get<std::string>();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        // The closed container is popped first, so that ElementDone counts it in the array around
        // it and not in itself.
        frames_.pop_back();
        ElementDone();
        break;
      case json::parse_event_t::value:
        ElementDone();
        break;
    }
    return true;
  }

  // Nothing when no key was given twice.
  const std::optional<SimulatorStateProblem>& Duplicate() const { return duplicate_; }

 private:
  // One object or array still open. Elements counts the finished ones, which makes it the index of
  // the element now being read; LastKey and Keys serve objects only.
  struct Frame {
    std::optional<std::string> Where;
    bool Array = false;
    std::size_t Elements = 0;
    std::string LastKey;
    std::set<std::string> Keys;
  };

  // The top level has no place, the list under "devices" is "devices", its second device
  // "devices[1]", and that device's list "devices[1].settings". The spelling must match the one
  // the field readers build, so that both kinds of problem name a place alike.
  std::optional<std::string> ChildWhere() const {
    if (frames_.empty()) return std::nullopt;
    const Frame& parent = frames_.back();
    const std::string where = parent.Where.value_or("");
    if (parent.Array) return where + "[" + std::to_string(parent.Elements) + "]";
    return parent.Where ? where + "." + parent.LastKey : parent.LastKey;
  }

  void ElementDone() {
    if (!frames_.empty() && frames_.back().Array) ++frames_.back().Elements;
  }

  std::vector<Frame> frames_;
  std::optional<SimulatorStateProblem> duplicate_;
};

SimulatorStateProblem InFile(const std::filesystem::path& file, SimulatorStateProblem problem) {
  problem.File = file.string();
  return problem;
}

// A refusal of the file layer keeps its kind, so that it can be worded in the user's language.
SimulatorStateProblem ReadProblem(const std::filesystem::path& file, const FileReadError& failure) {
  if (failure.Error == FileError::NotRegularFile) {
    return InFile(file, {SimulatorStateFault::NotRegularFile, {}, {}, {}});
  }
  if (failure.Error == FileError::TooLarge) {
    return InFile(file, {SimulatorStateFault::FileTooLarge, {}, {SizeText(failure.Limit)}, {}});
  }
  // Other failures have no kind of their own here and carry the error's message instead.
  return InFile(file, {SimulatorStateFault::CannotRead, {}, {failure.Error.message()}, {}});
}

}  // namespace

SimulatorStateLoad ParseSimulatorState(std::string_view text) {
  DuplicateKeyFinder duplicates;
  const json root = json::parse(
      text.begin(), text.end(),
      [&duplicates](int depth, json::parse_event_t event, json& parsed) { return duplicates(depth, event, parsed); },
      false);
  // With exceptions turned off by the last argument of parse, a syntax error comes back as a
  // discarded value. Testing this first reports broken text as NotJson even when a key was
  // repeated before the break.
  if (root.is_discarded()) {
    return Fail(SimulatorStateProblem{SimulatorStateFault::NotJson, {}, {}, {}});
  }
  if (duplicates.Duplicate()) {
    return Fail(*duplicates.Duplicate());
  }
  // Only StateError is caught below. An exception of the JSON library would pass through, so a
  // reader has to check a value's type before taking it.
  try {
    std::vector<SimulatedDeviceState> devices;
    CheckKeys(root, {}, {"devices"});
    // Without "devices" the list stays empty and the load succeeds, as it does for {}.
    if (root.contains("devices")) {
      const json& list = root["devices"];
      // Discovery finds no more devices than there are slots, and with no more than that the
      // state written back always stays within SimulatorStateLimit.
      if (!list.is_array() || list.size() > static_cast<std::size_t>(HighestDeviceSlot)) {
        Problem("devices", SimulatorStateFault::TooManyDevices, {std::to_string(HighestDeviceSlot)});
      }
      for (std::size_t i = 0; i < list.size(); ++i) {
        devices.push_back(DeviceField(list[i], "devices[" + std::to_string(i) + "]"));
      }
      CheckPathsDiffer(devices);
    }
    return devices;
  } catch (const StateError& error) {
    return Fail(error.What);
  }
}

SimulatorStateLoad ParseSimulatorStateFile(const std::filesystem::path& file, const FileRead& read) {
  if (!read) {
    return Fail(ReadProblem(file, read.Error()));
  }
  SimulatorStateLoad load = ParseSimulatorState(*read);
  if (!load) {
    return Fail(InFile(file, load.Error()));
  }
  return load;
}

SimulatorStateLoad LoadSimulatorState(const std::filesystem::path& file) {
  return ParseSimulatorStateFile(file, ReadRegularFile(file, SimulatorStateLimit));
}

// Fields that hold their defaults are written too, and the settings of a device are listed in
// full, so the text does not depend on the defaults staying the same.
std::string SerializeSimulatorState(const std::vector<SimulatedDeviceState>& devices) {
  json list = json::array();
  for (const SimulatedDeviceState& device : devices) {
    json settings = json::array();
    for (const PedalSetting& setting : device.Settings) {
      settings.push_back({{"mode", setting.OutputMode},
                          {"common", Hex(setting.CommonData.data(), setting.CommonData.size())},
                          {"additional", Hex(setting.AdditionalData.data(), setting.AdditionalData.size())}});
    }
    json entry = {{"version", std::to_string(device.VersionMajor) + "." + std::to_string(device.VersionMinor) + "." +
                                  std::to_string(device.VersionRevision)},
                  {"pedals", device.Pedals},
                  {"pressed", device.Pressed},
                  {"unresponsive", device.Unresponsive},
                  {"settings", settings}};
    // Left out when unset, so that a state file written back keeps the form it was given in.
    if (!device.SerialNumber.empty()) entry["serial"] = device.SerialNumber;
    if (!device.Path.empty()) entry["path"] = device.Path;
    if (device.ChangedByte) {
      entry["changedByte"] = {{"pedal", device.ChangedByte->Pedal}, {"common", device.ChangedByte->CommonDataIndex}};
    }
    list.push_back(std::move(entry));
  }
  // The inner braces hold a key and its value, which the library takes as an object. The strings
  // must be valid UTF-8, or dump throws; text that came through the parser is.
  return json{{"devices", list}}.dump(2) + "\n";
}

Result<void, SimulatorStateProblem> SaveSimulatorState(const std::filesystem::path& file,
                                                       const std::vector<SimulatedDeviceState>& devices) {
  // The text is complete in memory before the file layer is called, so serializing cannot stop
  // halfway through a write.
  if (const auto replaced = ReplaceFileContents(file, SerializeSimulatorState(devices)); !replaced) {
    return Fail(InFile(file, {SimulatorStateFault::CannotWrite, {}, {replaced.Error().message()}, {}}));
  }
  return {};
}

}  // namespace tredlix
