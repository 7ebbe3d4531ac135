#include "com_form.h"

#include "core/app_state.h"
#include "core/text_table.h"
#include "link/port_names.h"
#include "link/port_probe.h"
#include "link/title_width.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaptionOk = 1156;
constexpr int kCaptionCancel = 1157;
constexpr int kCaptionPort = 1248;
constexpr int kCaptionChoice = 1249;
constexpr int kRowsPerColumn = 5;

QString Text(int base) { return QString::fromStdString(GetText(base)); }

// The device as shown beside a choice: without the /dev/ every path shares.
QString ShortDeviceName(const QString& device)
{
    return device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
}

} // namespace

ComForm::ComForm(QLabel* portPanel, QWidget* parent)
    : QDialog(parent)
    , m_portPanel(portPanel)
{
    setObjectName(QStringLiteral("ComForm"));
    setWindowTitle(Text(kCaptionPort));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon());

    fraPort = new QGroupBox(Text(kCaptionPort), this);
    fraPort->setObjectName(QStringLiteral("fraPort"));
    auto* grid = new QGridLayout(fraPort);
    const QStringList devices = PortDevices();
    for (int index = 0; index < kLastPort; ++index) {
        const int number = index + 1;
        // The blank before the number is the place of a sign: "COM 1".
        auto* choice = new QRadioButton(
            Text(kCaptionChoice) + QLatin1Char(' ') + QString::number(number), fraPort);
        choice->setObjectName(QStringLiteral("optPort%1").arg(index));
        const QString device = PortDeviceName(devices, number);
        auto* label = new QLabel(ShortDeviceName(device), fraPort);
        label->setObjectName(QStringLiteral("lblDevice%1").arg(index));
        label->setToolTip(device);
        label->setEnabled(false);
        const int row = index % kRowsPerColumn;
        const int column = 2 * (index / kRowsPerColumn);
        grid->addWidget(choice, row, column);
        grid->addWidget(label, row, column + 1);
        choice->setEnabled(ProbePort(device));
        optPort[static_cast<std::size_t>(index)] = choice;
    }
    // The current port stays selected even when its probe failed.
    if (gbytCommPort >= kFirstPort && gbytCommPort <= kLastPort)
        optPort[static_cast<std::size_t>(gbytCommPort - 1)]->setChecked(true);

    cmdOK = new QPushButton(Text(kCaptionOk), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(Text(kCaptionCancel), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPort);
    layout->addLayout(buttons);
    layout->addItem(TitleSpacer(windowTitle(), *layout));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &ComForm::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ComForm::reject);
}

ComForm::~ComForm() = default;

void ComForm::cmdOK_Click()
{
    for (int index = 0; index < kLastPort; ++index) {
        if (optPort[static_cast<std::size_t>(index)]->isChecked()) {
            gbytCommPort = static_cast<std::uint8_t>(index + 1);
            break;
        }
    }
    if (m_portPanel)
        m_portPanel->setText(PortPanelText(QStringLiteral("COM"), gbytCommPort));
    accept();
}
