/*
 * Converts instants between ticks, Unix seconds and a packed integer, and derives the wall clock
 * from them. The constructor clamps, so arithmetic that builds its result through it stays in
 * range. The wall clock keeps an origin per runtime and adds the runtime's real seconds to it on
 * each query; without an origin it reads the system clock.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // The end of the year 9999.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int kKindShift = 62;
constexpr double kStartOf2026 = 1'767'225'600;

struct WallClockState {
    /// The wall time at real time 0; none while the system clock is followed.
    std::optional<DateTime> origin = DateTime::FromUnixSeconds(kStartOf2026);
};

}  // namespace

DateTime::DateTime(int64_t ticks, Kind kind) : ticks(std::clamp<int64_t>(ticks, 0, kLastTick)), kind(kind) {}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks, Kind::Utc).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const int64_t ticks = binary & ((int64_t{1} << kKindShift) - 1);
    if (ticks > kLastTick) return std::nullopt;
    // Bit 63 makes the number negative and wins over bit 62, so the cast sees only 0 or 1.
    return DateTime(ticks, binary < 0 ? Kind::Local : static_cast<Kind>(binary >> kKindShift));
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, binary);
    // The whole text must be the number: "12x" gives none, as do an empty text and an overflow.
    return result.ec == std::errc() && result.ptr == end ? FromBinary(binary) : std::nullopt;
}

int64_t DateTime::ToBinary() const {
    return static_cast<int64_t>(static_cast<uint64_t>(kind) << kKindShift) | ticks;
}

double DateTime::UnixSeconds() const {
    return SecondsSince(DateTime(kUnixEpochTicks, Kind::Utc));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // A NaN would pass through the clamp below and has no integer to round to.
    if (std::isnan(seconds)) return *this;
    const auto limit = static_cast<double>(kLastTick);
    // Clamping first keeps the sum within 64 bits: at most about 3.2e18 + 3.2e18, below 9.2e18.
    return {ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit)), kind};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime WallClock::UtcNow() {
    if (const auto& origin = PerRuntime<WallClockState>().origin) return origin->AddSeconds(PerRuntime<Clock>().real);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

DateTime WallClock::Now() {
    return {UtcNow().Ticks(), DateTime::Kind::Local};
}

void WallClock::Set(DateTime now) {
    // With 50 s of real time gone, the origin lies 50 s before `now`, so that adding those 50 s in
    // `UtcNow` gives `now` back.
    PerRuntime<WallClockState>().origin =
        DateTime(now.Ticks(), DateTime::Kind::Utc).AddSeconds(-PerRuntime<Clock>().real);
}

void WallClock::FollowSystemClock() {
    PerRuntime<WallClockState>().origin.reset();
}

}  // namespace engine
