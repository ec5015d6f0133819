#include "platform/view/ModelListModel.h"

#include <QLocale>
#include <QPointer>
#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

ModelListModel::ModelListModel(ModelStore store, OfflineNetworkGuard& network, QSettings& defaults,
                               Texts texts, QObject* parent)
    : QAbstractListModel(parent)
    , m_store(std::move(store))
    , m_installer(network, m_store)
    , m_defaults(defaults)
    , m_texts(std::move(texts))
{
}

ModelListModel::~ModelListModel()
{
    m_closing = true;
    m_stop.request_stop();
}

int ModelListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_store.models().size());
}

QVariant ModelListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ModelDescriptor& model = m_store.models().at(index.row());
    switch (role) {
    case ModelIdRole:
        return model.id;
    case TitleRole:
    case Qt::DisplayRole:
        return model.title;
    case SizeTextRole:
        return QLocale().formattedDataSize(model.sizeBytes, 0, QLocale::DataSizeSIFormat);
    case InstalledRole:
        return m_store.isInstalled(model);
    case ActiveRole: {
        const auto active = m_store.activeModel(m_defaults);
        return active && active->id == model.id;
    }
    case InstallingRole:
        return model.id == m_installingId;
    case ProgressRole:
        return model.id == m_installingId ? m_progress : 0.0;
    default:
        return {};
    }
}

QHash<int, QByteArray> ModelListModel::roleNames() const
{
    return {{ModelIdRole, "modelId"}, {TitleRole, "title"},         {SizeTextRole, "sizeText"},
            {InstalledRole, "installed"}, {ActiveRole, "active"}, {InstallingRole, "installing"},
            {ProgressRole, "progress"}};
}

const QString& ModelListModel::summary() const
{
    return m_store.installed().isEmpty() ? m_texts.noneInstalled : m_texts.someInstalled;
}

void ModelListModel::refreshRows()
{
    if (!m_store.models().isEmpty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

void ModelListModel::setError(const QString& message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

void ModelListModel::install(const QString& modelId)
{
    const auto model = findModel(m_store.models(), modelId);
    if (busy() || !model || m_store.isInstalled(*model))
        return;
    setError({});
    m_stop = std::stop_source();
    m_installingId = modelId;
    m_progress = 0;
    Q_EMIT busyChanged();
    refreshRows();

    const int row = static_cast<int>(m_store.models().indexOf(*model));
    QPointer<ModelListModel> self(this);
    auto progress = [self, row](qint64 received, qint64 total) {
        if (!self || total <= 0)
            return;
        self->m_progress = static_cast<double>(received) / static_cast<double>(total);
        Q_EMIT self->dataChanged(self->index(row), self->index(row), {ProgressRole});
    };
    // Detached: the download ends on its own; a list that is gone is not told.
    runInstall(m_installer, *model, std::move(progress), m_stop.get_token(), self);
}

QCoro::Task<> ModelListModel::runInstall(ModelInstaller& installer, ModelDescriptor model,
                                               ModelInstaller::Progress progress, std::stop_token stop,
                                               QPointer<ModelListModel> self)
{
    // The installer's task starts before this frame awaits it and copies what it needs.
    const auto result = co_await installer.install(std::move(model), std::move(progress), stop);
    if (self && !self->m_closing)
        self->finishInstall(result);
}

void ModelListModel::finishInstall(const std::expected<QString, ModelInstallError>& result)
{
    const bool cancelled = m_stop.stop_requested();
    m_installingId.clear();
    m_progress = 0;
    Q_EMIT busyChanged();
    refreshRows();
    if (result) {
        Q_EMIT installedModelsChanged();
        Q_EMIT activeModelChanged();
    } else if (!cancelled) {
        setError(m_texts.installFailed.arg(result.error().reason));
    }
}

void ModelListModel::cancelInstall()
{
    if (busy())
        m_stop.request_stop();
}

void ModelListModel::remove(const QString& modelId)
{
    const auto model = findModel(m_store.models(), modelId);
    if (!model || modelId == m_installingId)
        return;
    if (const auto removed = m_store.remove(*model); !removed) {
        setError(removed.error());
        return;
    }
    refreshRows();
    Q_EMIT installedModelsChanged();
    Q_EMIT activeModelChanged();
}

void ModelListModel::choose(const QString& modelId)
{
    const auto model = findModel(m_store.models(), modelId);
    if (!model || !m_store.isInstalled(*model))
        return;
    m_store.choose(modelId, m_defaults);
    refreshRows();
    Q_EMIT activeModelChanged();
}

void ModelListModel::clearError()
{
    setError({});
}

} // namespace tessaro
