#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <utility>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// The names of a meeting's transcript language and minutes language, written in `locale`, when
/// its summary was written in another language than the transcript (compared by language code,
/// so "es-MX" and "es" agree); none otherwise, and none for a meeting without a summary.
std::optional<std::pair<QString, QString>> minutesLanguageMismatch(const Meeting& meeting, const QLocale& locale);

/// "Transcript in <t>. The minutes are in <m> because the on-device model can't write in <t> yet."
QString minutesLanguageNotice(const QString& transcriptLanguage, const QString& minutesLanguage);

/// The notice above the tabs that the minutes are in another language than the transcript.
class MinutesLanguageNoticeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    /// The languages differ: the notice shows.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    /// The notice's text.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    /// A translation runs: the Translate button waits.
    Q_PROPERTY(bool translating READ translating NOTIFY translatingChanged)

public:
    /// Follows the meeting through the store's saves.
    MinutesLanguageNoticeModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, QLocale locale = QLocale(),
                               QObject* parent = nullptr);

    bool shown() const { return !m_text.isEmpty(); }
    QString text() const { return m_text; }
    bool translating() const { return m_translating; }

    /// Reads the meeting again (the store's saves do it on their own).
    void reload();
    /// Whether the meeting's translation runs (told by the translation's controller).
    void setTranslating(bool translating);

    /// Opens the translate sheet.
    Q_INVOKABLE void translate();

Q_SIGNALS:
    void changed();
    void translatingChanged();
    void translateRequested();

private:
    std::shared_ptr<Meeting> m_meeting;
    QLocale m_locale;
    QString m_text;
    bool m_translating = false;
};

} // namespace tessaro
