#include "port_dialog.h"

#include "core/text_ids.h"
#include "core/texts.h"
#include "link/port_names.h"
#include "link/port_probe.h"
#include "ui/title_width.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kRowsPerColumn = 5;

QString Caption(int base, Language language)
{
    return QString::fromStdString(::Text(base, language));
}

// The device as shown beside a choice: without the /dev/ every path shares.
QString ShortDeviceName(const QString& device)
{
    return device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
}

} // namespace

PortDialog::PortDialog(int port, Language language, QWidget* parent)
    : QDialog(parent)
    , m_port(port)
{
    setObjectName(QStringLiteral("ComForm"));
    setWindowTitle(Caption(kTextCommunicationPort, language));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon());

    m_portBox = new QGroupBox(Caption(kTextCommunicationPort, language), this);
    m_portBox->setObjectName(QStringLiteral("fraPort"));
    auto* grid = new QGridLayout(m_portBox);
    const QStringList devices = PortDevices();
    for (int index = 0; index < kLastPort; ++index) {
        const int number = index + 1;
        // The blank before the number is the place of a sign: "COM 1".
        auto* choice = new QRadioButton(
            Caption(kTextPortPrefix, language) + QLatin1Char(' ') + QString::number(number),
            m_portBox);
        choice->setObjectName(QStringLiteral("optPort%1").arg(index));
        const QString device = PortDeviceName(devices, number);
        auto* label = new QLabel(ShortDeviceName(device), m_portBox);
        label->setObjectName(QStringLiteral("lblDevice%1").arg(index));
        label->setToolTip(device);
        label->setEnabled(false);
        const int row = index % kRowsPerColumn;
        const int column = 2 * (index / kRowsPerColumn);
        grid->addWidget(choice, row, column);
        grid->addWidget(label, row, column + 1);
        choice->setEnabled(ProbePort(device));
        m_choices[static_cast<std::size_t>(index)] = choice;
    }
    // The current port stays selected even when its probe failed.
    if (port >= kFirstPort && port <= kLastPort)
        m_choices[static_cast<std::size_t>(port - 1)]->setChecked(true);

    m_okButton = new QPushButton(Caption(kTextOk, language), this);
    m_okButton->setObjectName(QStringLiteral("cmdOK"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(Caption(kTextCancel, language), this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_portBox);
    layout->addLayout(buttons);
    layout->addItem(TitleSpacer(windowTitle(), *layout));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_okButton, &QPushButton::clicked, this, &PortDialog::TakeChoice);
    connect(m_cancelButton, &QPushButton::clicked, this, &PortDialog::reject);
}

PortDialog::~PortDialog() = default;

void PortDialog::TakeChoice()
{
    for (int index = 0; index < kLastPort; ++index) {
        if (m_choices[static_cast<std::size_t>(index)]->isChecked()) {
            m_port = index + 1;
            break;
        }
    }
    accept();
}
