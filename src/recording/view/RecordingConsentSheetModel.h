#pragma once

#include "recording/view/RecordingConsentModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// What the consent sheet shows of one consent presentation: its texts in each state, which
/// buttons exist and when confirming is possible; its verbs forward to the presentation.
class RecordingConsentSheetModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RecordingConsentSheetModel is built by C++ over a consent presentation")

    /// The line under the title: the required-consent variant when the user may not skip.
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    /// The notice to tell the participants.
    Q_PROPERTY(QString noticeText READ noticeText CONSTANT)
    /// "Copy notice", then "Copied" once copied.
    Q_PROPERTY(QString copyLabel READ copyLabel NOTIFY copiedChanged)
    /// The copy button's symbol: "doc.on.doc", then "checkmark" once copied.
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY copiedChanged)
    /// True when there are invitees to e-mail the notice to.
    Q_PROPERTY(bool canEmail READ canEmail CONSTANT)
    /// "Email the notice to the invitees", then "Email drafted" once drafted.
    Q_PROPERTY(QString emailLabel READ emailLabel NOTIFY emailedChanged)
    /// The e-mail button's help: the number of invitees from the calendar event.
    Q_PROPERTY(QString emailHelp READ emailHelp CONSTANT)
    /// True when the user may record without telling anyone.
    Q_PROPERTY(bool canSkip READ canSkip CONSTANT)
    /// Raw value of the chosen method ("spoken", "email", "both"); "" before one is chosen.
    Q_PROPERTY(QString method READ method NOTIFY methodChanged)
    /// True once a method is chosen: confirming is possible.
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY methodChanged)
    /// The message of the failed e-mail attempt; "" when there is none to show.
    Q_PROPERTY(QString mailError READ mailError NOTIFY mailErrorChanged)

public:
    /// Shows `presentation`, which must outlive the sheet model.
    explicit RecordingConsentSheetModel(RecordingConsentModel& presentation, QObject* parent = nullptr);

    QString subtitle() const;
    QString noticeText() const { return m_presentation.noticeText(); }
    QString copyLabel() const;
    QString copySymbol() const;
    bool canEmail() const { return !m_presentation.context().inviteeEmails.isEmpty(); }
    QString emailLabel() const;
    QString emailHelp() const;
    bool canSkip() const { return !m_presentation.isRequired(); }
    QString method() const { return m_presentation.methodRaw(); }
    bool canConfirm() const { return m_presentation.method().has_value(); }
    QString mailError() const { return m_presentation.mailError(); }

    /// Chooses how the participants were told, by raw value.
    Q_INVOKABLE void chooseMethod(const QString& raw) { m_presentation.chooseMethod(raw); }
    /// Copies the notice to the clipboard.
    Q_INVOKABLE void copyNotice() { m_presentation.copyNotice(); }
    /// Drafts an e-mail with the notice to the invitees.
    Q_INVOKABLE void emailNotice() { m_presentation.emailNotice(); }
    /// Dismisses the e-mail failure.
    Q_INVOKABLE void clearMailError() { m_presentation.clearMailError(); }

Q_SIGNALS:
    void copiedChanged();
    void emailedChanged();
    void methodChanged();
    void mailErrorChanged();

private:
    RecordingConsentModel& m_presentation;
};

} // namespace tessaro
