#pragma once

#include <cstdint>

namespace tessaro {

/// Moments that would give touch feedback on hardware that has it.
enum class HapticEvent : std::uint8_t {
    recordingStart, recordingStop, recordingPauseResume, markerAdded, processingReady, error, selectionChange, newVoice,
};

/// The kind of feedback an event asks for.
enum class HapticFeedback : std::uint8_t { none, alignment };

/// The feedback of an event: only a dropped marker asks for one (alignment).
constexpr HapticFeedback hapticFeedback(HapticEvent event)
{
    return event == HapticEvent::markerAdded ? HapticFeedback::alignment : HapticFeedback::none;
}

/// Plays an event's feedback: Linux desktops have no haptic actuator, so this does nothing.
inline void playHaptic(HapticEvent) {}

} // namespace tessaro
