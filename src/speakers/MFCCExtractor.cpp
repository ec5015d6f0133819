#include "speakers/MFCCExtractor.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace tessaro {

namespace {

constexpr float kLowEdgeMel = 92.68191f; // the mel value of 60 Hz
constexpr float kHighEdgeHz = 7600.0f;
constexpr float kDctScale = 0.2773501f;  // √(2/26)
constexpr float kLogFloor = 1e-10f;

float melOf(float hz)
{
    return 2595.0f * std::log10(1.0f + hz / 700.0f);
}

float hzOf(float mel)
{
    return 700.0f * (std::pow(10.0f, mel / 2595.0f) - 1.0f);
}

} // namespace

// FFTW's planner is not thread-safe while executing a plan on new arrays is: plans are made
// once per length under a lock and shared by every extractor of the process.
struct MFCCExtractor::Plan {
    fftwf_plan plan = nullptr;

    static const Plan* forLength(int length)
    {
        static std::mutex lock;
        static std::map<int, Plan> plans;
        const std::scoped_lock guard(lock);
        auto found = plans.find(length);
        if (found == plans.end()) {
            float* in = fftwf_alloc_real(size_t(length));
            fftwf_complex* out = fftwf_alloc_complex(size_t(length / 2 + 1));
            // FFTW_ESTIMATE plans without timing runs, so every process computes the same numbers.
            Plan made{fftwf_plan_dft_r2c_1d(length, in, out, FFTW_ESTIMATE)};
            fftwf_free(in);
            fftwf_free(out);
            found = plans.emplace(length, made).first;
        }
        return found->second.plan ? &found->second : nullptr;
    }
};

// Arrays with FFTW's own alignment, as the shared plan expects.
struct MFCCExtractor::Buffers {
    int length;
    float* input;
    fftwf_complex* spectrum;
    std::vector<float> power;
    std::vector<float> logMel;

    explicit Buffers(int fftLength)
        : length(fftLength),
          input(fftwf_alloc_real(size_t(fftLength))),
          spectrum(fftwf_alloc_complex(size_t(fftLength / 2 + 1))),
          power(size_t(fftLength / 2)),
          logMel(size_t(kBands))
    {
    }
    Buffers(const Buffers& other) : Buffers(other.length) {}
    Buffers& operator=(const Buffers&) = delete;
    ~Buffers()
    {
        fftwf_free(input);
        fftwf_free(spectrum);
    }
};

MFCCExtractor::MFCCExtractor(double sampleRate)
    : m_sampleRate(sampleRate),
      m_frameLength(std::max(16, int(std::lround(0.025 * sampleRate)))),
      m_hopLength(std::max(1, int(std::lround(0.010 * sampleRate))))
{
    const int log2n = std::max(6, int(std::ceil(std::log2(double(m_frameLength)))));
    m_fftLength = 1 << log2n;
    m_plan = Plan::forLength(m_fftLength);
    m_buffers = std::make_unique<Buffers>(m_fftLength);

    m_window.resize(size_t(m_frameLength));
    for (int n = 0; n < m_frameLength; ++n)
        m_window[size_t(n)] = float(0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * n / m_frameLength)));

    const int bins = m_fftLength / 2;
    const float rate = float(sampleRate);
    const float highMel = melOf(std::min(0.5f * rate, kHighEdgeHz));
    std::vector<float> edges(kBands + 2);
    for (int i = 0; i < kBands + 2; ++i)
        edges[size_t(i)] = hzOf(kLowEdgeMel + float(i) * (highMel - kLowEdgeMel) / float(kBands + 1));
    const float binWidth = rate / float(m_fftLength);
    m_melMatrix.assign(size_t(kBands * bins), 0.0f);
    m_bandBins.assign(size_t(kBands), {0, 0});
    for (int k = 0; k < kBands; ++k) {
        const float lower = edges[size_t(k)];
        const float centre = edges[size_t(k + 1)];
        const float upper = edges[size_t(k + 2)];
        int first = bins;
        int last = 0;
        for (int l = 1; l < bins; ++l) {
            const float frequency = float(l) * binWidth;
            float weight = 0;
            if (lower < frequency && frequency <= centre)
                weight = (frequency - lower) / (centre - lower);
            else if (centre < frequency && frequency < upper)
                weight = (upper - frequency) / (upper - centre);
            m_melMatrix[size_t(k * bins + l)] = weight;
            if (weight != 0) {
                first = std::min(first, l);
                last = l + 1;
            }
        }
        m_bandBins[size_t(k)] = {first, std::max(first, last)};
    }

    m_dctMatrix.resize(size_t(kCoefficients * kBands));
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < kCoefficients; ++i) {
        for (int j = 0; j < kBands; ++j)
            m_dctMatrix[size_t(i * kBands + j)] = std::cos(pi * float(i + 1) * (float(j) + 0.5f) / float(kBands)) * kDctScale;
    }
}

MFCCExtractor::MFCCExtractor(const MFCCExtractor& other)
    : m_sampleRate(other.m_sampleRate),
      m_frameLength(other.m_frameLength),
      m_hopLength(other.m_hopLength),
      m_fftLength(other.m_fftLength),
      m_plan(other.m_plan),
      m_buffers(std::make_unique<Buffers>(*other.m_buffers)),
      m_window(other.m_window),
      m_melMatrix(other.m_melMatrix),
      m_bandBins(other.m_bandBins),
      m_dctMatrix(other.m_dctMatrix),
      m_pending(other.m_pending),
      m_cepstra(other.m_cepstra),
      m_decibels(other.m_decibels)
{
}

MFCCExtractor& MFCCExtractor::operator=(const MFCCExtractor& other)
{
    if (this != &other)
        *this = MFCCExtractor(other);
    return *this;
}

MFCCExtractor::MFCCExtractor(MFCCExtractor&&) noexcept = default;
MFCCExtractor& MFCCExtractor::operator=(MFCCExtractor&&) noexcept = default;
MFCCExtractor::~MFCCExtractor() = default;

std::span<const float> MFCCExtractor::cepstrum(size_t frame) const
{
    return std::span(m_cepstra).subspan(frame * kCoefficients, kCoefficients);
}

void MFCCExtractor::append(std::span<const float> samples)
{
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    const size_t frameLength = size_t(m_frameLength);
    size_t start = 0;
    while (start + frameLength <= m_pending.size()) {
        const float* frame = m_pending.data() + start;
        float squares = 0;
        for (size_t i = 0; i < frameLength; ++i)
            squares += frame[i] * frame[i];
        const float rms = std::sqrt(squares / float(frameLength));
        m_decibels.push_back(rms > 0 ? std::max(20.0f * std::log10(rms), kSilentDecibels) : kSilentDecibels);

        const size_t at = m_cepstra.size();
        m_cepstra.resize(at + kCoefficients);
        computeFrame(frame, m_cepstra.data() + at);
        start += size_t(m_hopLength);
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(std::min(m_pending.size(), start)));
}

void MFCCExtractor::computeFrame(const float* frame, float* coefficients)
{
    std::fill_n(coefficients, kCoefficients, 0.0f);
    if (!m_plan)
        return;
    Buffers& b = *m_buffers;
    for (int n = 0; n < m_frameLength; ++n)
        b.input[n] = frame[n] * m_window[size_t(n)];
    std::fill(b.input + m_frameLength, b.input + m_fftLength, 0.0f);
    fftwf_execute_dft_r2c(m_plan->plan, b.input, b.spectrum);

    // FFTW gives the plain DFT; the packed transform these features are defined on gives twice
    // that, hence 4·|X|². DC and Nyquist are dropped.
    const int bins = m_fftLength / 2;
    b.power[0] = 0;
    for (int k = 1; k < bins; ++k)
        b.power[size_t(k)] = 4.0f * (b.spectrum[k][0] * b.spectrum[k][0] + b.spectrum[k][1] * b.spectrum[k][1]);

    for (int band = 0; band < kBands; ++band) {
        const auto [first, last] = m_bandBins[size_t(band)];
        const float* weights = m_melMatrix.data() + size_t(band * bins);
        float energy = 0;
        for (int k = first; k < last; ++k)
            energy += weights[k] * b.power[size_t(k)];
        b.logMel[size_t(band)] = std::log(std::max(energy, kLogFloor));
    }
    for (int i = 0; i < kCoefficients; ++i) {
        const float* row = m_dctMatrix.data() + size_t(i * kBands);
        float c = 0;
        for (int j = 0; j < kBands; ++j)
            c += row[j] * b.logMel[size_t(j)];
        if (!std::isfinite(c)) {
            std::fill_n(coefficients, kCoefficients, 0.0f);
            return;
        }
        coefficients[i] = c;
    }
}

} // namespace tessaro
