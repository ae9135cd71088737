#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An instant between the years 1 and 9999. Its kind says only how it is stored: the ticks are always UTC.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    /// `ticks` count 100 ns since the start of the year 1, and are clamped to the range.
    DateTime(int64_t ticks, Kind kind);

    static DateTime FromUnixSeconds(double seconds);
    /// From the stored form: ticks in bits 0 to 61, bit 62 for UTC, bit 63 for local. None when out of range.
    static std::optional<DateTime> FromBinary(int64_t binary);
    /// From the stored form as decimal text.
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    int64_t ToBinary() const;
    std::string ToBinaryText() const { return std::to_string(ToBinary()); }
    double UnixSeconds() const;
    int64_t Ticks() const { return ticks; }

    /// Stops at the ends of the range.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

/// The date and time of the world outside the game.
namespace WallClock {

DateTime UtcNow();
/// The same instant, marked as a local time.
DateTime Now();
/// Sets the clock, which from then on follows the runtime's real time.
void Set(DateTime now);
/// Makes the clock follow the device's own.
void FollowSystemClock();

}  // namespace WallClock
}  // namespace engine
