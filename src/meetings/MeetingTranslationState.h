#pragma once

#include "store/MeetingTranslation.h"

#include <QObject>
#include <QString>

namespace tessaro {

/// The translation of one meeting's screen, as the screen sees it: whether a translation runs and
/// how far it is, whether a finished translation exists and into which language, and whether the
/// screen shows it. The translation service supplies the implementation; the screen only reads it,
/// switches what is shown, cancels a run and drops everything after an edit. Main thread.
class MeetingTranslationState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// A translation runs.
    virtual bool isTranslating() const = 0;
    /// How far the running translation is, from 0 to 1.
    virtual double progress() const = 0;
    /// A finished translation exists.
    virtual bool hasTranslation() const = 0;
    /// The language code of the finished translation ("es", "pt-BR"); empty without one.
    virtual QString targetLanguage() const = 0;
    /// The finished translation; null without one. Valid until the next `changed`.
    virtual const MeetingTranslation* current() const = 0;
    /// The screen shows the translated texts instead of the stored ones.
    virtual bool showsTranslation() const = 0;
    virtual void setShowsTranslation(bool shows) = 0;

    /// The translation the screen shows in place of the stored texts: the finished one while the
    /// screen shows translated texts; none otherwise.
    std::optional<MeetingTranslation> displayed() const
    {
        const MeetingTranslation* translation = showsTranslation() ? current() : nullptr;
        return translation ? std::optional(*translation) : std::nullopt;
    }

    /// Cancels the running translation and ignores its late results; a finished translation from
    /// an earlier run stays.
    virtual void cancel() = 0;
    /// Cancels any run and forgets every translation: the screen shows the stored texts again until
    /// the user translates anew. Called after the user edited translated text.
    virtual void reset() = 0;

Q_SIGNALS:
    /// Any of the values above changed.
    void changed();
};

} // namespace tessaro
