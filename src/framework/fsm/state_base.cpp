/*
 * Parks a stopped state, which a `shared_ptr` must already hold.
 */
#include "framework/fsm/state_base.h"

#include "framework/dispatch/velk_frame_extension.h"

namespace VelkFrame {

void StateBase::UnInit() {
    VelkFrameExtension::ObjectPushPool(shared_from_this());
}

}  // namespace VelkFrame
