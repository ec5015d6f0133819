#include "recording/internal/LinearResampler.h"

namespace tessaro {

LinearResampler::LinearResampler(int fromRate, int toRate)
    : m_step(double(fromRate) / double(toRate))
{
}

void LinearResampler::process(std::span<const float> input, std::vector<float>& output)
{
    if (input.empty())
        return;
    if (!m_primed) {
        // The very first frame stands for the moment before it.
        m_previous = input.front();
        m_primed = true;
    }
    // Position 0 is `m_previous`; positions 1 ... n are the frames of `input`.
    const double end = double(input.size());
    while (m_position < end) {
        const auto index = std::size_t(m_position);
        const double fraction = m_position - double(index);
        const float left = index == 0 ? m_previous : input[index - 1];
        const float right = input[index];
        output.push_back(float(left + (right - left) * fraction));
        m_position += m_step;
    }
    m_position -= end;
    m_previous = input.back();
}

} // namespace tessaro
