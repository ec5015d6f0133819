#pragma once

#include "store/MeetingTranslation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaro {

class MeetingTranslationState;

/// The translation bar under a meeting's recording card and the toolbar's Translate button. The bar
/// shows a running translation's progress with Cancel, or, once a translation exists, a switch
/// between the stored and the translated texts; otherwise it is absent. Without a translation
/// service the button is left out.
class MeetingTranslationBar final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with its meeting screen")

    /// "progress", "toggle" or "absent".
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    /// How far the running translation is, from 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /// The second option of the switch: "Translated (Spanish)".
    Q_PROPERTY(QString translatedTitle READ translatedTitle NOTIFY changed)
    /// The switch shows the translated texts.
    Q_PROPERTY(bool showsTranslation READ showsTranslation WRITE setShowsTranslation NOTIFY changed)
    /// The toolbar offers "Translate…": a translation service exists.
    Q_PROPERTY(bool canTranslate READ canTranslate CONSTANT)
    /// "Translate…" can be chosen: no translation runs.
    Q_PROPERTY(bool translateEnabled READ translateEnabled NOTIFY changed)

public:
    /// The bar over `translation`; none when the application has no translation service.
    explicit MeetingTranslationBar(MeetingTranslationState* translation, QObject* parent = nullptr);

    QString mode() const;
    double progress() const;
    QString translatedTitle() const;
    bool showsTranslation() const;
    void setShowsTranslation(bool shows);
    bool canTranslate() const;
    bool translateEnabled() const;
    /// The translation the screen shows in place of the stored texts (changes with `changed`);
    /// none while the switch shows the stored texts or no translation exists.
    std::optional<MeetingTranslation> displayedTranslation() const;

    /// The bar's Cancel.
    Q_INVOKABLE void cancelTranslation();
    /// Shows the stored texts again and forgets the translation (after an edit of translated text).
    void reset();

Q_SIGNALS:
    void changed();

private:
    QPointer<MeetingTranslationState> m_translation;
};

} // namespace tessaro
