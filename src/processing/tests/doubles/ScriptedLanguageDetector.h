#pragma once

#include "transcription/SpokenLanguageDetector.h"

#include <mutex>

namespace tessaro {

/// A spoken-language detector that finds the scripted language (at first: none, so the
/// fallback), and keeps the files and candidates it was offered.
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

    QStringList lastFiles() const
    {
        std::lock_guard lock(m_mutex);
        return m_files;
    }

    std::optional<LanguageDetection> detect(const QStringList& files,
                                            const QList<LanguageCatalog::DetectionCandidate>& candidates,
                                            const QString& fallbackIdentifier, std::stop_token stop) override
    {
        std::lock_guard lock(m_mutex);
        ++m_calls;
        m_files = files;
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
    QStringList m_files;
    QList<LanguageCatalog::DetectionCandidate> m_candidates;
    int m_calls = 0;
};

} // namespace tessaro
