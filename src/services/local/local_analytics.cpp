/*
 * Turns events into JSON lines and holds them in memory until the preference store has flushed,
 * then appends them to the file. Consent is checked when an event is raised, not when it is
 * written.
 */
#include "services/local/local_analytics.h"

#include <utility>

#include "engine/content/json.h"
#include "engine/core/date_time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

namespace services {

using namespace engine;

namespace {

std::string LineOf(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
    Json line(Json::Kind::Object);
    line.Set("time", Json(static_cast<int64_t>(WallClock::UtcNow().UnixSeconds())));
    line.Set("event", Json(std::string(event)));
    for (const auto& [name, value] : parameters) {
        const int* number = std::get_if<int>(&value);
        line.Set(std::string(name), number ? Json(*number) : Json(std::string(std::get<std::string_view>(value))));
    }
    return line.Dump() + '\n';
}

void DropOlderLines() {
    constexpr size_t kKeptBytes = LocalAnalytics::kMaxBytes / 2;
    const std::string lines = DataFolder::Read(LocalAnalytics::kFileName).value_or("");
    // Starts the search 256 KiB from the end and cuts after the next newline, so the file never
    // begins with half a line.
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kKeptBytes));
    DataFolder::Write(LocalAnalytics::kFileName, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void LocalAnalytics::Track(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
    if (!conditions.analyticsAvailable || !account.HasConsent()) return;
    // Read before the line is added: the first line held asks for the flush, and later ones just
    // join it.
    const bool isWaiting = !held.empty();
    held += LineOf(event, parameters);
    if (!isWaiting) Prefs::WhenFlushed([this] { AppendHeld(); });
}

void LocalAnalytics::AppendHeld() {
    // Emptied first, so the next event finds nothing waiting and asks for a flush anew.
    const std::string lines = std::exchange(held, {});
    if (const auto file = DataFolder::Info(kFileName); file && file->length + lines.size() > kMaxBytes)
        DropOlderLines();
    DataFolder::Append(kFileName, lines);
}

}  // namespace services
