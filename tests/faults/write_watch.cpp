#include "faults/write_watch.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

namespace faults {
namespace {

// The C library's calls have no argument that could carry it.
std::function<void()> watcher;

void Notify() {
    if (watcher) watcher();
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
