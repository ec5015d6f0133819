#pragma once

#include <memory>
#include <span>
#include <vector>

namespace tessaro {

/// Mel-frequency cepstral coefficients (1 to 12) and a level in decibels for every 25 ms frame
/// of mono audio, every 10 ms. Everything follows from the sample rate. Samples may arrive in
/// pieces of any size: frames continue across appends exactly as if all had come at once.
/// Copies share the read-only FFT plan and carry their own samples and results.
class MFCCExtractor {
public:
    static constexpr int kCoefficients = 12; ///< coefficients per frame
    static constexpr int kBands = 26;        ///< triangular mel filters
    static constexpr float kSilentDecibels = -160;

    /// Builds every table for `sampleRate` (Hz, positive).
    explicit MFCCExtractor(double sampleRate);
    MFCCExtractor(const MFCCExtractor& other);
    MFCCExtractor& operator=(const MFCCExtractor& other);
    MFCCExtractor(MFCCExtractor&&) noexcept;
    MFCCExtractor& operator=(MFCCExtractor&&) noexcept;
    ~MFCCExtractor();

    double sampleRate() const { return m_sampleRate; }
    int frameLength() const { return m_frameLength; } ///< samples per frame (25 ms, at least 16)
    int hopLength() const { return m_hopLength; }     ///< samples between frame starts (10 ms)
    int fftLength() const { return m_fftLength; }     ///< power of two, at least 64

    /// Processes every complete frame the new samples allow.
    void append(std::span<const float> samples);

    /// Complete frames processed so far.
    size_t frameCount() const { return m_decibels.size(); }
    /// `kCoefficients` values per frame, frame after frame.
    const std::vector<float>& cepstra() const { return m_cepstra; }
    /// The coefficients of one frame.
    std::span<const float> cepstrum(size_t frame) const;
    /// One level per frame: 20·log10 of its RMS, at least −160 (−160 for silence or NaN).
    const std::vector<float>& decibels() const { return m_decibels; }
    /// Samples appended but not yet consumed by a frame.
    size_t pendingCount() const { return m_pending.size(); }

    /// The periodic Hann window, `frameLength` values.
    const std::vector<float>& window() const { return m_window; }
    /// The filter bank, band-major: band k, bin l at k × (fftLength / 2) + l.
    const std::vector<float>& melMatrix() const { return m_melMatrix; }
    /// The cosine basis, coefficient-major: row i, band j at i × 26 + j.
    const std::vector<float>& dctMatrix() const { return m_dctMatrix; }

private:
    struct Plan;
    struct Buffers;

    void computeFrame(const float* frame, float* coefficients);

    double m_sampleRate;
    int m_frameLength;
    int m_hopLength;
    int m_fftLength;
    const Plan* m_plan; // shared, lives as long as the process
    std::unique_ptr<Buffers> m_buffers;
    std::vector<float> m_window;
    std::vector<float> m_melMatrix;
    std::vector<std::pair<int, int>> m_bandBins; // per band, the bins [first, last) with a weight
    std::vector<float> m_dctMatrix;
    std::vector<float> m_pending;
    std::vector<float> m_cepstra;
    std::vector<float> m_decibels;
};

} // namespace tessaro
