/*
 * Gives each trial a scratch folder and can run its body in a forked child under limits on
 * processor time and memory. The parent judges the child by its wait status and peak memory.
 * Helpers pick levels by round number and write or copy files.
 */
#include "faults/trial.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "faults/life.h"
#include "foundation/levels/levels_controller.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
constexpr rlim_t kMostCpuSeconds = 600;
constexpr rlim_t kMostAddressSpace = RLIM_INFINITY;
constexpr long kMostMegabytes = 2000;
#else
constexpr rlim_t kMostCpuSeconds = 30;
constexpr rlim_t kMostAddressSpace = rlim_t{2} << 30;
constexpr long kMostMegabytes = 200;
#endif

void Limit(int resource, rlim_t most) {
    rlimit limit{};
    getrlimit(resource, &limit);
    // Only the soft limit changes, and it may not exceed the hard one.
    limit.rlim_cur = std::min(most, limit.rlim_max);
    setrlimit(resource, &limit);
}

fs::path MakeScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "stackstead-trial-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

Trial::Trial() : scratch(MakeScratchFolder()) {}

Trial::~Trial() {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

void Trial::InProcess(const std::function<void()>& run, int deadlySignal) {
    // The child inherits the result so far, so an earlier failure would be taken for its own.
    if (HasFailure()) return;
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Limit(RLIMIT_CPU, kMostCpuSeconds);
        Limit(RLIMIT_AS, kMostAddressSpace);
        Limit(RLIMIT_CORE, 0);
        EXPECT_NO_THROW(run());
        std::fflush(nullptr);
        // Skips the exit handlers inherited from the parent, and stdio's flush with them, hence
        // the explicit one above.
        _exit(HasFailure());
    }

    int status = 0;
    rusage usage{};
    EXPECT_EQ(wait4(child, &status, 0, &usage), child);
    EXPECT_LT(usage.ru_maxrss / 1024, kMostMegabytes);
    // The raw status is 0 after a clean exit, the signal's number after a death by signal, and 256
    // for exit code 1.
    EXPECT_EQ(status, deadlySignal) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see above");
}

int Trial::AnyEntry() const {
    constexpr int kEntries = 17, kStride = 5;
    // 5 and 17 share no factor, so 17 rounds visit each entry once: 0, 5, 10, 15, 3 and so on.
    return GetParam() * kStride % kEntries;
}

int Trial::AnyBuildingLevel() const {
    const Life life({}, 0);
    int index = AnyEntry();
    while (Game::LevelsController().GetLevelInfo(index)->GameType != GameType::BuildingGame) ++index;
    return index;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    // Clears files that the source lacks, which would otherwise linger in the copy.
    fs::remove_all(to);
    fs::copy(from, to);
    for (const fs::directory_entry& file : fs::directory_iterator(from))
        fs::last_write_time(to / file.path().filename(), file.last_write_time());
}

}  // namespace faults
