#pragma once

#include <exception>
#include <stdexcept>

#include <sys/types.h>
#include <unistd.h>

namespace engine {

/// For as long as it lives, files are opened with the rights of a user who owns none of them, as a player does whose
/// files another user made. A process that is not root is such a user already; one that is takes on the rights of
/// "nobody" and gets its own back after.
class AsAnotherUser {
public:
    AsAnotherUser() {
        if (geteuid() != 0) return;
        if (setegid(kNobody) != 0 || seteuid(kNobody) != 0) throw std::runtime_error("cannot become another user");
        isRoot = true;
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    ~AsAnotherUser() {
        if (isRoot && (seteuid(0) != 0 || setegid(0) != 0)) std::terminate();
    }

    static constexpr uid_t kNobody = 65534;

private:
    bool isRoot = false;
};

}  // namespace engine
