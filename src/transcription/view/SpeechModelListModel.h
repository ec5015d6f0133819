#pragma once

#include "transcription/SpeechModelInstaller.h"
#include "transcription/SpeechModelStore.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

class QSettings;

namespace tessaro {

/// The speech models a user can install, with their state, and the verbs to install one (one at
/// a time, with progress and cancel), remove one and choose which one transcribes.
class SpeechModelListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SpeechModelListModel is built by C++ over the model store")

    /// True while a model downloads.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The last failure to install or remove, for the user; "" when there is none to show.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    /// The explanation under the list: what the models are for and what happens without one.
    Q_PROPERTY(QString summary READ summary NOTIFY installedModelsChanged)

public:
    enum Roles {
        ModelIdRole = Qt::UserRole + 1, ///< "tiny", "base", "small"
        TitleRole,                      ///< "Base"
        SizeTextRole,                   ///< "148 MB"
        InstalledRole,                  ///< the file is in place
        ActiveRole,                     ///< the installed model that transcribes
        InstallingRole,                 ///< this row downloads now
        ProgressRole,                   ///< 0…1 while downloading
    };
    Q_ENUM(Roles)

    /// `network` and `defaults` must outlive the model and live on its thread.
    SpeechModelListModel(SpeechModelStore store, OfflineNetworkGuard& network, QSettings& defaults,
                         QObject* parent = nullptr);
    /// Stops a running download: a list that is gone installs nothing.
    ~SpeechModelListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool busy() const { return !m_installingId.isEmpty(); }
    const QString& errorMessage() const { return m_errorMessage; }
    QString summary() const;

    /// Downloads and installs a model; ignored while another downloads.
    Q_INVOKABLE void install(const QString& modelId);
    /// Stops the running download; nothing is left behind.
    Q_INVOKABLE void cancelInstall();
    /// Deletes an installed model.
    Q_INVOKABLE void remove(const QString& modelId);
    /// Makes an installed model the one that transcribes.
    Q_INVOKABLE void choose(const QString& modelId);
    /// Dismisses the failure.
    Q_INVOKABLE void clearError();

Q_SIGNALS:
    void busyChanged();
    void errorMessageChanged();
    /// A model was installed or removed: the languages the speech engine serves changed.
    void installedModelsChanged();
    /// The model that transcribes changed.
    void activeModelChanged();

private:
    static QCoro::Task<> runInstall(SpeechModelInstaller& installer, SpeechModelDescriptor model,
                                    SpeechModelInstaller::Progress progress, std::stop_token stop,
                                    QPointer<SpeechModelListModel> self);
    void finishInstall(const std::expected<QString, TranscriptionError>& result);
    void setError(const QString& message);
    void refreshRows();

    const SpeechModelStore m_store;
    SpeechModelInstaller m_installer;
    QSettings& m_defaults;
    QString m_installingId;
    double m_progress = 0;
    std::stop_source m_stop;
    bool m_closing = false; ///< set by the destructor: a download that ends now reports nowhere
    QString m_errorMessage;
};

} // namespace tessaro
