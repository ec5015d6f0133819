#pragma once

#include "ai/LanguageModels.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

class QSettings;

namespace tessaro {

/// Why the on-device language model cannot be used; the stored names are the cases' names.
enum class LanguageModelUnavailability {
    deviceNotEligible,           ///< this computer's processor cannot run the model
    appleIntelligenceNotEnabled, ///< no model installed, or the one in use is missing or not loadable
    modelNotReady,               ///< a model is being installed
};

/// The message for the user, as the model's availability check reports it.
QString unavailableMessage(LanguageModelUnavailability reason);

/// Whether the on-device language model can be used now: a text-generation model of the
/// catalogue is installed, the one in use (the chosen one, else the largest installed) is a GGUF
/// file llama.cpp can open, and the processor can run it. The file check is remembered per file
/// size and modification time. Thread-safe; the settings object belongs to the calling thread.
class LanguageModelAvailability {
public:
    /// Whether a model is being installed now; asked on the thread that asks `unavailability`.
    using InstallingQuery = std::function<bool()>;

    /// `entries` is the catalogue; `store` holds its text-generation models.
    LanguageModelAvailability(QList<LanguageModelEntry> entries, ModelStore store, bool processorSupported,
                              InstallingQuery installing);

    /// None when the model can be used, else why not (a device that cannot run it first, then an
    /// installation under way, then a missing or broken model).
    std::optional<LanguageModelUnavailability> unavailability(QSettings& defaults) const;
    /// The usable model's entry and the path of its file; none while it cannot be used.
    std::optional<std::pair<LanguageModelEntry, QString>> usableModel(QSettings& defaults) const;
    /// Whether the usable model writes in the language with this ISO 639-1 code.
    bool writesLanguage(const QString& languageCode, QSettings& defaults) const;

    const ModelStore& store() const { return m_store; }

private:
    bool isLoadable(const QString& path) const;

    const QList<LanguageModelEntry> m_entries;
    const ModelStore m_store;
    const bool m_processorSupported;
    const InstallingQuery m_installing;

    struct CheckedFile {
        qint64 size = 0;
        QDateTime modified;
        bool loadable = false;
    };
    mutable std::mutex m_mutex; ///< guards the remembered checks
    mutable QHash<QString, CheckedFile> m_checked;
};

} // namespace tessaro
