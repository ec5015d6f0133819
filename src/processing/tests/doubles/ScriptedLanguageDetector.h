#pragma once

#include "transcription/SpokenLanguageDetector.h"

#include <mutex>

namespace tessaro {

/// A spoken-language detector that finds the scripted language (at first: none, so the
/// fallback), and keeps the candidates it was offered.
class ScriptedLanguageDetector final : public SpokenLanguageDetecting {
public:
    void detects(std::optional<QString> identifier)
    {
        std::lock_guard lock(m_mutex);
        m_identifier = std::move(identifier);
    }
    int callCount() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    QList<LanguageCatalog::DetectionCandidate> lastCandidates() const
    {
        std::lock_guard lock(m_mutex);
        return m_candidates;
    }

    std::optional<LanguageDetection> detect(const QStringList&, const QList<LanguageCatalog::DetectionCandidate>& candidates,
                                            const QString& fallbackIdentifier, std::stop_token stop) override
    {
        std::lock_guard lock(m_mutex);
        ++m_calls;
        m_candidates = candidates;
        if (stop.stop_requested())
            return std::nullopt;
        if (!m_identifier)
            return LanguageDetection{fallbackIdentifier, true, {}};
        return LanguageDetection{*m_identifier, false, {}};
    }

private:
    mutable std::mutex m_mutex;
    std::optional<QString> m_identifier;
    QList<LanguageCatalog::DetectionCandidate> m_candidates;
    int m_calls = 0;
};

} // namespace tessaro
