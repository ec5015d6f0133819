#pragma once

#include <span>
#include <vector>

namespace tessaro {

/// Converts a mono stream from one rate to another by linear interpolation, carrying its
/// position across buffers, so that consecutive buffers join without a seam.
class LinearResampler {
public:
    LinearResampler(int fromRate, int toRate);

    /// Appends the converted `input` to `output`.
    void process(std::span<const float> input, std::vector<float>& output);

private:
    double m_step;
    double m_position = 0; ///< of the next output frame, in input frames after `m_previous`
    float m_previous = 0;
    bool m_primed = false;
};

} // namespace tessaro
