#pragma once

#include <stop_token>

namespace tessaro {

class MapReduceCheckpointSession;

/// What a deliverable run inherits from the call that started it, handed down explicitly to
/// every stage and pass of the run.
struct DeliverableRunContext {
    /// The meeting's checkpoint session: progress, the model in use, stored chunk notes and pass
    /// outputs. None runs without a checkpoint: nothing is reported, stored or reused.
    MapReduceCheckpointSession* checkpoint = nullptr;
    /// The run on the computer may be taken over by the remote backend when the application
    /// goes to the background: the request runner then ends a request with `MovedToBackground`.
    bool allowsCloudFallback = false;
    /// Cancels the run at its next wait.
    std::stop_token stop;
};

} // namespace tessaro
