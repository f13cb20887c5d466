/*
 * Converts a slot's record to and from JSON, with its time as local text or as a tick count. The
 * root's `SaveSystemType` picks the form in both directions, so a root must exist. The two forms
 * use different fields, and a record reads back only under the setting that wrote it.
 */
#include "framework/save/save_item.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "framework/root/velk_frame_root.h"

namespace VelkFrame {
namespace {

using Clock = SaveItem::Clock;

constexpr const char* kIdField = "saveID";
constexpr const char* kTimeField = "lastSaveTime";
constexpr const char* kTimeTextField = "lastSaveTimeString";
/// The locale's date, then its time.
constexpr const char* kTimePattern = "%x %X";

bool TimeIsText() {
    return VelkFrameRoot::RequireSetting().SaveSystemType == SaveSystemType::Json;
}

std::string TimeText(Clock::time_point time) {
    // The earliest time stands for an unknown one: it becomes empty text, which `ParseTime` turns
    // back into the earliest time.
    if (time == Clock::time_point::min()) return {};
    const std::tm local = fmt::localtime(Clock::to_time_t(time));
    std::ostringstream text;
    text << std::put_time(&local, kTimePattern);
    return text.str();
}

Clock::time_point ParseTime(const std::string& text) {
    std::tm local{};
    std::istringstream stream(text);
    if (text.empty() || !(stream >> std::get_time(&local, kTimePattern))) return Clock::time_point::min();
    // Makes `mktime` work out whether summer time applies. The 0 left by the initialiser would
    // deny it and shift summer times.
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local));
}

}  // namespace

void to_json(nlohmann::json& json, const SaveItem& item) {
    json[kIdField] = item.saveID;
    if (TimeIsText()) {
        json[kTimeTextField] = TimeText(item.lastSaveTime);
    } else {
        json[kTimeField] = item.lastSaveTime.time_since_epoch().count();
    }
}

void from_json(const nlohmann::json& json, SaveItem& item) {
    item.saveID = json.at(kIdField);
    item.lastSaveTime = TimeIsText() ? ParseTime(json.at(kTimeTextField))
                                     : Clock::time_point(Clock::duration(json.at(kTimeField).get<Clock::rep>()));
}

}  // namespace VelkFrame
