#include "faults/write_watch.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "services/local/local_analytics.h"

namespace faults {
namespace {

// The C library's calls have no argument that could carry it.
std::function<void()> watcher;

bool isNotifying = false;

/// The call back copies files, which it is not told of.
void Notify() {
    if (!watcher || std::exchange(isNotifying, true)) return;
    watcher();
    isNotifying = false;
}

bool IsAnalytics(int file) {
    char path[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path, sizeof path);
    return length > 0 && std::string_view(path, length).ends_with(services::LocalAnalytics::kFileName);
}

}  // namespace

WriteWatch::WriteWatch(std::function<void()> beforeWrite) {
    watcher = std::move(beforeWrite);
}

WriteWatch::~WriteWatch() {
    watcher = nullptr;
}

}  // namespace faults

// These take the place of the C library's own in this program.

extern "C" ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    faults::Notify();
    return syscall(SYS_pwrite64, file, bytes, count, offset);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    faults::Notify();
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

// Analytics appends through a stream, whose lines are in the file once it is closed.
extern "C" int fclose(FILE* stream) {
    static const auto real = reinterpret_cast<int (*)(FILE*)>(dlsym(RTLD_NEXT, "fclose"));
    const bool isAnalytics = faults::watcher && faults::IsAnalytics(fileno(stream));
    const int result = real(stream);
    if (isAnalytics) faults::Notify();
    return result;
}
