/*
 * Throws when a held object's class differs from the expected one, even if derived from it; an
 * empty holder passes.
 */
#include "framework/pool/pooled_object.h"

#include <stdexcept>

#include "framework/root/type_name.h"

namespace VelkFrame {

void PooledObject::Expect(const std::type_info& expected) const {
    if (object && *type != expected) {
        throw std::invalid_argument("the pooled object is a " + FullName(*type) + ", not a " + FullName(expected));
    }
}

}  // namespace VelkFrame
