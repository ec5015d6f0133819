#pragma once

#include "platform/ModelInstaller.h"
#include "platform/ModelStore.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

class QSettings;

namespace tessaro {

/// The models of one catalogue a user can install, with their state, and the verbs to install one
/// (one at a time, with progress and cancel), remove one and choose the one in use.
class ModelListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ModelListModel is built by C++ over the model store")

    /// True while a model downloads.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The last failure to install or remove, for the user; "" when there is none to show.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    /// The explanation under the list: what the models are for and what happens without one.
    Q_PROPERTY(QString summary READ summary NOTIFY installedModelsChanged)

public:
    enum Roles {
        ModelIdRole = Qt::UserRole + 1, ///< the model's id in its catalogue
        TitleRole,                      ///< "Base"
        SizeTextRole,                   ///< "148 MB"
        InstalledRole,                  ///< the file is in place
        ActiveRole,                     ///< the installed model in use
        InstallingRole,                 ///< this row downloads now
        ProgressRole,                   ///< 0…1 while downloading
    };
    Q_ENUM(Roles)

    /// The texts that speak of the catalogue's kind of model.
    struct Texts {
        QString noneInstalled; ///< the explanation under the list while no model is installed
        QString someInstalled; ///< the explanation once one is
        QString installFailed; ///< a failed download; %1 is the reason
    };

    /// `network` and `defaults` must outlive the model and live on its thread.
    ModelListModel(ModelStore store, OfflineNetworkGuard& network, QSettings& defaults, Texts texts,
                   QObject* parent = nullptr);
    /// Stops a running download: a list that is gone installs nothing.
    ~ModelListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool busy() const { return !m_installingId.isEmpty(); }
    const QString& errorMessage() const { return m_errorMessage; }
    const QString& summary() const;
    /// The catalogue and folder the list shows.
    const ModelStore& store() const { return m_store; }

    /// Downloads and installs a model; ignored while another downloads.
    Q_INVOKABLE void install(const QString& modelId);
    /// Stops the running download; nothing is left behind.
    Q_INVOKABLE void cancelInstall();
    /// Deletes an installed model.
    Q_INVOKABLE void remove(const QString& modelId);
    /// Makes an installed model the one in use.
    Q_INVOKABLE void choose(const QString& modelId);
    /// Dismisses the failure.
    Q_INVOKABLE void clearError();

Q_SIGNALS:
    void busyChanged();
    void errorMessageChanged();
    /// A model was installed or removed.
    void installedModelsChanged();
    /// The model in use changed.
    void activeModelChanged();

private:
    static QCoro::Task<> runInstall(ModelInstaller& installer, ModelDescriptor model,
                                    ModelInstaller::Progress progress, std::stop_token stop,
                                    QPointer<ModelListModel> self);
    void finishInstall(const std::expected<QString, ModelInstallError>& result);
    void setError(const QString& message);
    void refreshRows();

    const ModelStore m_store;
    ModelInstaller m_installer;
    QSettings& m_defaults;
    const Texts m_texts;
    QString m_installingId;
    double m_progress = 0;
    std::stop_source m_stop;
    bool m_closing = false; ///< set by the destructor: a download that ends now reports nowhere
    QString m_errorMessage;
};

} // namespace tessaro
