#include "texts.h"

#include <algorithm>
#include <iterator>

namespace {

struct TextEntry {
    int base;
    const char* english;
    const char* chinese;
};

// Trailing blanks belong to the texts.
constexpr TextEntry kTexts[] = {
    { 1100, "Channel Information", "信道信息" },
    { 1101, "Optional Features", "可选功能" },
    { 1107, "Embedded Message", "嵌入信息" },
    { 1118, "About", "关于" },
    { 1120, "CH.", "信道" },
    { 1121, "Rx Freq", "接收频率" },
    { 1122, "Tx Freq", "发射频率" },
    { 1123, "Dec.", "解码" },
    { 1124, "Enc.", "编码" },
    { 1127, "TX Power", "发射功率" },
    { 1128, "W/N", "宽/窄" },
    { 1129, "BCL", "繁忙锁定" },
    { 1132, "Scan Add", "扫描添加" },
    { 1135, "&Close", "关闭(&C)" },
    { 1137, "None", "无" },
    { 1139, "Carrier", "载波" },
    { 1145, "Wide", "宽带" },
    { 1146, "Narrow", "窄带" },
    { 1147, "High", "高" },
    { 1148, "Low", "低" },
    { 1149, "On", "开" },
    { 1150, "Off", "关" },
    { 1151, "Yes", "是" },
    { 1152, "No", "否" },
    { 1153, "Model Information", "机型信息" },
    { 1154, "Model Type", "机型" },
    { 1155, "Frequency", "频率" },
    { 1156, "&OK", "确定(&O)" },
    { 1157, "&Cancel", "取消(&C)" },
    { 1159, "TOT[s]", "发射定时[秒]" },
    { 1160, "TOT Pre-Alert[s]", "超时定时器预警[秒]" },
    { 1161, "SQ Level", "静噪电平" },
    { 1163, "Voice Announce", "语音通知" },
    { 1164, "Battery Save", "电池省电" },
    { 1165, "Beep", "哔音" },
    { 1173, "VOX Gain Level", "VOX增益电平" },
    { 1174, "VOX Delay Time[s]", "VOX延迟时间[秒]" },
    { 1177, "VOX inhibit on Receive", "接收时禁止VOX" },
    { 1181, "English", "英文" },
    { 1182, "Chinese", "中文" },
    { 1203, "Priority", "优先" },
    { 1204, "Priority CH.", "优先信道" },
    { 1207, "Revert CH.", "返回信道" },
    { 1208, "Dropout Delay Time [s]", "扫描接收恢复延迟时间[s]" },
    { 1209, "Tx Dwell Time [s]", "扫描发射恢复延迟时间[s]" },
    { 1210, "Selected", "选定" },
    { 1211, "Fixed", "固定" },
    { 1212, "Priority", "优先" },
    { 1213, "Priority + Talk Back ", "优先＋当前通话" },
    { 1214, "Selected + Talk Back", "选定＋当前通话" },
    { 1246, "Read data from radio", "从对讲机读取数据" },
    { 1247, "Write data to radio", "向对讲机写入数据" },
    { 1248, "Communication Port", "通信端口" },
    { 1249, "COM", "端口" },
    { 1319, "Incorrect File Type.", "文件类型不正确。" },
    { 1320, "File has been modified, save it now?", "文件已被修改，是否保存？" },
    { 1321, "Frequency is out of range.", "频率超出范围。" },
    { 1322, "All data will be cleared.", "所有数据将被清空。" },
    { 1336, "Version ", "版本" },
    { 1337, "Released", "发布于" },
    { 1430, "Radio Programming SoftWare", "写频软件" },
    // CSV import, the printed channel sheet and automatic backups. "%1" and
    // "%2" stand for a value filled in where the text is shown, as the word
    // order differs between the languages.
    { 1500, "Printed: ", "打印日期：" },
    { 1501, "No channel is programmed.", "没有已编程的信道。" },
    { 1502, "Print Preview", "打印预览" },
    { 1503, "The channel sheet could not be printed on %1. Check the printer and try again.",
        "无法在 %1 上打印信道表。请检查打印机后重试。" },
    { 1504, "These rows of %1 cannot be represented on this radio and are left out:",
        "%1 中的以下行无法在本机上表示，将被跳过：" },
    { 1505, "These values were adjusted to the radio:", "以下数值已按本机调整：" },
    { 1506, "Line %1: %2", "第 %1 行：%2" },
    { 1507, "... and %1 more", "……另有 %1 条" },
    { 1508,
        "OK imports the rows that can be represented into their channels; Cancel changes "
        "nothing.",
        "按“确定”将可以表示的各行导入对应信道；按“取消”不做任何更改。" },
    { 1509, "%1 has no channel rows that can be imported; nothing was changed.",
        "%1 中没有可导入的信道行，未做任何更改。" },
    { 1510, "%1 is larger than 1 MiB, so it is not a CSV file of channels; nothing was changed.",
        "%1 大于 1 MiB，不是信道 CSV 文件，未做任何更改。" },
    { 1511, "Backup saved: %1", "已保存备份：%1" },
    { 1512, "Automatic backup problem (the transfer itself is complete): %1",
        "自动备份出现问题（传输本身已完成）：%1" },
    { 1513, "The backups folder %1 could not be opened. Open it in a file manager.",
        "无法打开备份文件夹 %1，请在文件管理器中打开。" },
    { 1514, "Clear Channels", "清除信道" },
    { 1515, "Move Up", "上移" },
    { 1516, "Move Down", "下移" },
    { 1517, "Set %1", "设置%1" },
    { 1518, "%1 for the selected channels:", "所选信道的%1：" },
    { 1519, "the pasted text", "粘贴的文本" },
    { 1520,
        "OK pastes the rows that can be represented, from channel %1 on; Cancel changes "
        "nothing.",
        "按“确定”从信道 %1 起粘贴可以表示的各行；按“取消”不做任何更改。" },
    { 1521,
        "The clipboard holds no channel rows, so nothing was pasted. Copy channel rows in this "
        "program or in CHIRP, or CSV rows in CHIRP's columns from a spreadsheet.",
        "剪贴板中没有信道行，未粘贴任何内容。请在本程序或 CHIRP 中复制信道行，或从电子表格复制 "
        "CHIRP 列格式的 CSV 行。" },
    { 1522, "These channels do not offer %1 and were left as they were: %2",
        "以下信道不提供“%1”，保持不变：%2" },
    // Why a CHIRP CSV row cannot be represented, or what was adjusted.
    { 1523, "Location is empty", "Location 为空" },
    { 1524, "Location '%1' is not a channel number", "Location“%1”不是信道号" },
    { 1525, "Location %1 is outside 1-%2 (the radio has %2 channels)",
        "Location %1 超出 1-%2（本机有 %2 个信道）" },
    { 1526, "Frequency %1 MHz is off the 5 kHz and 6.25 kHz channel raster; read as %2 MHz",
        "Frequency %1 MHz 不在 5 kHz 或 6.25 kHz 信道步进上，按 %2 MHz 读入" },
    { 1527,
        "Transmit frequency %1 MHz is off the 5 kHz and 6.25 kHz channel raster; read as %2 MHz",
        "发射频率 %1 MHz 不在 5 kHz 或 6.25 kHz 信道步进上，按 %2 MHz 读入" },
    { 1528, "Frequency is empty", "Frequency 为空" },
    { 1529, "Frequency '%1' is not a number", "Frequency“%1”不是数字" },
    { 1530, "Frequency %1 MHz is outside %2", "Frequency %1 MHz 超出 %2" },
    { 1531, "Duplex '%1' is not blank, +, -, split or off",
        "Duplex“%1”不是空白、+、-、split 或 off" },
    { 1532, "Duplex split needs the transmit frequency in Offset",
        "Duplex 为 split 时需要在 Offset 中给出发射频率" },
    { 1533, "Offset '%1' is not a number", "Offset“%1”不是数字" },
    { 1534, "Offset %1 (the transmit frequency of Duplex split) is outside %2",
        "Offset %1（Duplex split 的发射频率）超出 %2" },
    { 1535, "Duplex %1 with Offset %2 puts the transmit frequency outside %3",
        "Duplex %1 加 Offset %2 使发射频率超出 %3" },
    { 1536,
        "CrossMode '%1' is not one of Tone->Tone, Tone->DTCS, DTCS->Tone, DTCS->DTCS, Tone->, "
        "DTCS->, ->Tone, ->DTCS",
        "CrossMode“%1”不是 "
        "Tone->Tone、Tone->DTCS、DTCS->Tone、DTCS->DTCS、Tone->、DTCS->、->Tone、->DTCS 之一" },
    { 1537, "Tone %1 (reverse tone squelch) is not available on this radio",
        "本机不支持 Tone %1（反向亚音静噪）" },
    { 1538, "Tone '%1' is not blank, Tone, TSQL, DTCS or Cross",
        "Tone“%1”不是空白、Tone、TSQL、DTCS 或 Cross" },
    { 1539, "DtcsPolarity '%1' is not NN, NR, RN or RR", "DtcsPolarity“%1”不是 NN、NR、RN 或 RR" },
    { 1540, "%1 is empty; Tone %2 needs its value there", "%1 为空；Tone %2 需要在此列给出数值" },
    { 1541, "%1 '%2' is not a CTCSS tone of this radio's tone list",
        "%1“%2”不在本机的 CTCSS 亚音列表中" },
    { 1542, "%1 '%2' is not a DCS code of this radio's tone list",
        "%1“%2”不在本机的 DCS 数字亚音列表中" },
    { 1543, "Mode %1 is not available on this radio (FM or NFM)",
        "本机不支持 Mode %1（只支持 FM 或 NFM）" },
    { 1544, "Skip P (priority scan) has no per-channel setting on this radio; read as scanned",
        "本机没有按信道设置的 Skip P（优先扫描），按扫描读入" },
    { 1545, "Skip '%1' is not blank, S or P", "Skip“%1”不是空白、S 或 P" },
    { 1546, "Power '%1' is not a wattage such as 5.0W", "Power“%1”不是 5.0W 这样的功率值" },
    { 1547, "no header line; CHIRP CSV text starts with the header line %1",
        "没有标题行；CHIRP CSV 文本以标题行 %1 开头" },
    { 1548, "the header line has no %1 column; CHIRP CSV text starts with the header line %2",
        "标题行中没有 %1 列；CHIRP CSV 文本以标题行 %2 开头" },
    { 1549, "Location %1 is already on line %2", "Location %1 已在第 %2 行出现" },
    { 1550, "a quoted field starts here and is never closed; the text from here on was not read",
        "引号字段从此处开始但没有结束；此后的文本未读入" },
    { 1551, "no channel is left for this row after channel 16", "信道 16 之后没有可放此行的信道" },
    // Errors of the document's operations.
    { 1552, "Channel %1 does not exist: the radio has channels 1-%2.",
        "信道 %1 不存在：本机的信道为 1-%2。" },
    { 1553, "The list has no item at position %1; it has %2 items.",
        "列表中没有位置 %1 的项目；列表共有 %2 项。" },
    { 1554, "%1 is outside %2-%3.", "%1 超出 %2-%3。" },
    { 1555, "\"%1\" holds characters outside Latin-1, which the radio's message cannot show.",
        "“%1”含有 Latin-1 以外的字符，对讲机的信息无法显示。" },
    // Verified transfers.
    { 1560, "Verifying...", "正在校验..." },
    { 1561,
        "Verification failed: the radio holds %1 at address %2, but %3 was written. Retry "
        "writes again.",
        "校验失败：对讲机地址 %2 处为 %1，但写入的是 %3。重试将重新写入。" },
    { 1562,
        "Verification failed: the second read found %1 at address %2, but the first found %3. "
        "Check the cable and retry.",
        "校验失败：第二次读取在地址 %2 处为 %1，但第一次为 %3。请检查连接线后重试。" },
    // Why a serial port cannot be used: %1 is the port, %2 the group that
    // may use it or the system's description.
    { 1580,
        "port %1: no such device — check that the cable is plugged in and that the port names it",
        "端口 %1：没有这个设备——请检查写频线是否插好，以及所选端口是否正是它" },
    { 1581,
        "port %1: permission denied — add yourself to its group with the command "
        "sudo usermod -aG %2 $USER, then log out and in again",
        "端口 %1：没有使用权限——请用命令 sudo usermod -aG %2 $USER 把自己加入它的用户组，"
        "然后注销并重新登录" },
    { 1582, "port %1: permission denied — ask an administrator for read and write access to it",
        "端口 %1：没有使用权限——请让管理员给您读写它的权限" },
    { 1583, "port %1: in use by another program — close that program and try again",
        "端口 %1：正被另一个程序使用——请关闭那个程序后重试" },
    { 1584, "port %1: %2 — check the port and try again", "端口 %1：%2——请检查端口后重试" },
    { 1585, "port %1 names no serial device — plug in the programming cable or choose another port",
        "端口 %1 没有对应的串口设备——请插上写频线，或选择其他端口" },
    { 1586, "port %1: not a serial port — choose the serial device of the programming cable",
        "端口 %1：不是串口——请选择写频线的串口设备" },
    // What an export wrote, and where.
    { 1587, "Exported the programmed channels (%1) to %2", "已将已编程的信道（%1 个）导出到 %2" },
    { 1588, "Saved the channel sheet as %1", "信道表已保存为 %1" },
    { 1589, "The PDF document for %1 could not be made, so nothing was written. Try again.",
        "无法生成 %1 的 PDF 文档，未写入任何内容。请重试。" },
    { 1590, "The clipboard holds more than 1 MiB, so it holds no channel rows; nothing was pasted.",
        "剪贴板中的内容大于 1 MiB，不是信道行，未粘贴任何内容。" },
    // The serial ports that do exist, after a port that does not.
    { 1591, "Serial ports found: %1.", "找到的串口：%1。" },
    { 1592, "No serial port was found: the cable is not plugged in, or its driver is missing.",
        "没有找到串口：写频线没有插上，或者没有安装它的驱动程序。" },
    // Files that cannot be read or written: %1 is the path, %2 the system's
    // description of why.
    { 1600, "%1: %2", "%1: %2" },
    { 1601, "cannot create %1: %2", "cannot create %1: %2" },
    { 1602, "cannot write %1: %2", "cannot write %1: %2" },
    { 1603, "cannot replace %1: %2", "cannot replace %1: %2" },
    { 1604, "cannot open %1: %2", "cannot open %1: %2" },
    { 1605,
        "cannot write %1: it is not a regular file, a character device, a FIFO or a socket; "
        "choose a file to save into",
        "cannot write %1: it is not a regular file, a character device, a FIFO or a socket; "
        "choose a file to save into" },
    // The clone dialog's outcome.
    { 1640, "Reading Completed", "读取完毕" },
    { 1641, "Writing Completed", "写入完毕" },
    { 1642, "Error", "错误" },
    { 1643, "please check all connections and communication port settings.",
        "检查所有连接及通信端口设置。" },
    // What did not answer as it should in a clone transfer.
    { 1644, "no answer to the handshake", "握手没有应答" },
    { 1645, "wrong answer to the handshake (%1 instead of %2)",
        "握手应答错误（收到 %1，应为 %2）" },
    { 1646, "no answer to the enquiry", "询问没有应答" },
    { 1647, "short answer to the enquiry (%1 of %2 bytes)",
        "询问的应答不完整（%2 个字节中只收到 %1 个）" },
    { 1648, "no answer to block %1", "数据块 %1 没有应答" },
    { 1649, "short answer to block %1 (%2 of %3 bytes)",
        "数据块 %1 的应答不完整（%3 个字节中只收到 %2 个）" },
    { 1650, "block %1 rejected (answer %2 instead of %3)", "数据块 %1 被拒绝（应答 %2，应为 %3）" },
    { 1651, "block %1 rejected (answer starts with %2 instead of %3)",
        "数据块 %1 被拒绝（应答以 %2 开头，应为 %3）" },
    { 1652, "the port stopped working during the transfer", "传输过程中端口停止工作" },
    { 1653, "the port could not send", "端口无法发送" },
    { 1654, "the port is closed", "端口已关闭" },
    { 1655, "verification failed: the radio holds %1 at %2 where %3 was written",
        "校验失败：对讲机在 %2 处为 %1，写入的是 %3" },
    { 1656, "verification failed: the second read found %1 at %2 where the first found %3",
        "校验失败：第二次读取在 %2 处为 %1，第一次为 %3" },
    { 1657, "verification read: %1", "校验读取：%1" },
    // Comparing two programmings as shown: %1 is a channel or line number.
    { 1660, "CH %1", "信道 %1" },
    { 1661, "programmed", "已编程" },
    { 1662, "empty", "空" },
    { 1663, "Message line %1", "信息第 %1 行" },
    { 1664, "No differences: both hold the same programming as shown.",
        "没有差异：两者显示的编程相同。" },
    { 1665,
        "Compared as the channel grid, the optional features and the embedded message show "
        "them; bytes the program does not show are not compared.",
        "按信道表、可选功能和开机信息的显示内容比较；程序不显示的字节不参与比较。" },
    { 1666, "The radio already holds this programming.", "对讲机中已是此编程。" },
    // The differences dialog: its titles, its columns and its buttons.
    { 1667, "Differences", "差异" },
    { 1668, "Changes the write makes to the radio", "写入将对对讲机做的更改" },
    { 1669, "Channel or setting", "信道或设置" },
    { 1670, "Field", "项目" },
    { 1671, "This document", "本文档" },
    { 1672, "The radio", "对讲机" },
    { 1673, "&Write", "写入(&W)" },
    { 1674, "C&lose", "关闭(&L)" },
    { 1675, "Write &anyway", "仍然写入(&A)" },
    { 1676, "Nothing was written to the radio.", "未向对讲机写入任何内容。" },
    // A changed cell's tooltip: %1 is what the cell showed before.
    { 1677, "Before: %1", "原为：%1" },
    // Why the radio did not answer as it should, and what to do. %1 is the
    // port, %2 the model or the adapter's chip, %3 what answered.
    { 1680, "The radio does not answer on port %1. Check, in this order:",
        "端口 %1 上的对讲机没有应答。请依次检查：" },
    { 1681, "• the radio is switched on;", "• 对讲机已经开机；" },
    { 1682, "• the cable's plug is pushed fully into the radio's socket (the most common cause);",
        "• 写频线的插头已完全插入对讲机的插孔（最常见的原因）；" },
    { 1683, "• port %1 is the programming cable's (its adapter: %2);",
        "• 端口 %1 正是写频线的端口（其转换芯片：%2）；" },
    { 1684, "• port %1 is the programming cable's;", "• 端口 %1 正是写频线的端口；" },
    { 1685, "• the volume knob and the channel are set as the radio's manual asks for programming.",
        "• 音量旋钮和信道已按对讲机说明书对写频的要求设置。" },
    { 1686,
        "Something on port %1 answers, but not as a %2 does (%3): another radio model or "
        "another device is on this port. Choose the port of this radio's cable.",
        "端口 %1 上有设备应答，但不是 %2 的应答方式（%3）：此端口上是其他型号的对讲机或其他设备。"
        "请选择此对讲机写频线的端口。" },
    { 1687,
        "The radio stopped answering during the transfer (%1): the plug moved or the battery is "
        "low. Push the plug fully in, check the battery and try again. Nothing was changed in "
        "the document.",
        "传输过程中对讲机停止了应答（%"
        "1）：插头松动或电池电量不足。请把插头完全插入、检查电池后重试。"
        "文档没有任何改动。" },
    { 1688,
        "The radio stopped answering during the transfer (%1): the plug moved or the battery is "
        "low. The radio may now hold a partial programming: push the plug fully in, check the "
        "battery and write again.",
        "传输过程中对讲机停止了应答（%1）：插头松动或电池电量不足。对讲机中现在可能只有部分编程："
        "请把插头完全插入、检查电池后重新写入。" },
    { 1689,
        "Port %1 stopped working during the transfer: the cable was unplugged or its "
        "adapter dropped out. Plug it in again and try again. Nothing was changed in the "
        "document.",
        "传输过程中端口 %1 停止工作：写频线被拔出或其转换器掉线。请重新插好后重试。"
        "文档没有任何改动。" },
    { 1690,
        "Port %1 stopped working during the transfer: the cable was unplugged or its "
        "adapter dropped out. The radio may now hold a partial programming: plug the cable in "
        "again and write again.",
        "传输过程中端口 %1 停止工作：写频线被拔出或其转换器掉线。对讲机中现在可能只有部分编程："
        "请重新插好写频线后重新写入。" },
    // The port test: what it found, step by step, and its verdict.
    { 1700, "Port: %1", "端口：%1" },
    { 1701, "Adapter: %1 (USB %2)", "转换芯片：%1（USB %2）" },
    { 1702, "Adapter: %1 (USB %2), serial number %3", "转换芯片：%1（USB %2），序列号 %3" },
    { 1703, "Adapter: not a USB serial adapter the system names",
        "转换芯片：系统未识别为 USB 串口转换器" },
    { 1704, "Opened at %1 baud, 8 data bits, no parity, %2 stop bits",
        "已打开：%1 波特，8 个数据位，无校验，%2 个停止位" },
    { 1705, "Not opened", "未能打开" },
    { 1706, "Handshake answered (%1)", "握手已应答（%1）" },
    { 1707, "Handshake: %1", "握手：%1" },
    { 1708, "Enquiry reply: %1 \"%2\"", "询问应答：%1 \"%2\"" },
    { 1709, "%1 blocks read in %2 s", "%2 秒内读取了 %1 个数据块" },
    { 1710, "%1 of %2 blocks read, then: %3", "读取了 %2 个数据块中的 %1 个，然后：%3" },
    { 1711, "Verdict: the radio answered completely; the cable and port %1 work.",
        "结论：对讲机完整应答；写频线和端口 %1 工作正常。" },
    { 1712, "Verdict: %1", "结论：%1" },
    { 1713, "&Test", "测试(&T)" },
    { 1714, "Testing port %1...", "正在测试端口 %1..." },
    // A fleet's radio whose memory could not be kept: %1 says why.
    { 1750, "the radio's memory could not be kept, so nothing was written to it: %1",
        "无法保存对讲机原有的内容，因此没有向它写入任何内容：%1" },
    // Transfer > Program Many Radios: the dialog, its table and its messages.
    { 1751, "Program Many Radios", "批量写频" },
    { 1752, "Programming: %1", "写入内容：%1" },
    { 1753, "Ports", "端口" },
    { 1754, "&Verify", "校验(&V)" },
    { 1755, "&Audit only", "仅核对(&A)" },
    { 1756, "&Log:", "日志(&L)：" },
    { 1757, "&Browse...", "浏览(&B)..." },
    { 1758, "Unit", "序号" },
    { 1759, "Port", "端口" },
    { 1760, "Identity", "识别码" },
    { 1761, "Result", "结果" },
    { 1762, "Changes", "改动" },
    { 1763, "Time [s]", "用时[秒]" },
    { 1764, "Detail", "详情" },
    { 1765, "&Start", "开始(&S)" },
    { 1766, "&Next round", "下一轮(&N)" },
    { 1767, "&Finish", "结束(&F)" },
    { 1768, "written", "已写入" },
    { 1769, "same", "相同" },
    { 1770, "failed", "失败" },
    { 1771, "matches", "一致" },
    { 1772, "differs", "不一致" },
    { 1773, "No serial port was found: plug in the programming cables and open this dialog again.",
        "未找到串口：请插好写频线后重新打开此对话框。" },
    { 1774, "The log %1 cannot be written: choose another place for it.",
        "无法写入日志 %1：请为它另选位置。" },
    { 1775,
        "The folder for the radios' backups, %1, cannot be made: choose another place for the "
        "log.",
        "无法创建对讲机备份文件夹 %1：请为日志另选位置。" },
    { 1776,
        "The log %1 could not be written during the round, so the run ends. The table shows "
        "this round's radios; free some space or check the disk, then start again with "
        "another log.",
        "本轮中无法写入日志 %1，因此结束运行。表格列出了本轮的对讲机；请释放空间或检查磁盘，"
        "然后使用另一个日志重新开始。" },
    // The run's summary: %1, %3 and %5 are the results' words above, %2, %4
    // and %6 their counts, %7 the seconds. English shows zq614 fleet's own.
    { 1777, "%2 %1, %4 %3, %6 %5 in %7 s", "%1 %2 台，%3 %4 台，%5 %6 台，用时 %7 秒" },
    { 1778, "Round %1: %2 radios at work...", "第 %1 轮：%2 台对讲机正在进行..." },
    { 1779, "Round %1 has ended. Connect the next radios and press Next round, or press Finish.",
        "第 %1 轮已结束。请连接下一批对讲机并按“下一轮”，或按“结束”。" },
    // A plan file that is refused: %1 the line, %2 the field, the last why.
    { 1780, "The plan file is not valid JSON: line %1: %2.", "方案文件不是有效的 JSON：第 %1 行：%2。" },
    { 1781, "The plan file is not a channel plan: line %1, %2: %3.",
        "方案文件不是信道方案：第 %1 行，%2：%3。" },
    { 1782, "unexpected character", "意外的字符" },
    { 1783, "the text ends too soon", "文本过早结束" },
    { 1784, "nested too deeply", "嵌套过深" },
    { 1785, "larger than 1 MiB", "大于 1 MiB" },
    { 1786, "more text after the end", "结尾之后还有文本" },
    { 1787, "a name in quotes expected", "应为带引号的名称" },
    { 1788, "':' expected", "应为“:”" },
    { 1789, "',' or '}' expected", "应为“,”或“}”" },
    { 1790, "',' or ']' expected", "应为“,”或“]”" },
    { 1791, "a wrong escape sequence", "错误的转义序列" },
    { 1792, "a name given twice", "名称重复" },
    { 1793, "missing", "缺少" },
    { 1794, "not a text (or longer than 2000 bytes)", "不是文本（或超过 2000 字节）" },
    { 1795, "not an object", "不是对象" },
    { 1796, "not a list", "不是列表" },
    { 1797, "not true or false", "不是 true 或 false" },
    { 1798, "not a whole number from 1 to 9999", "不是 1 到 9999 之间的整数" },
    { 1799, "not a frequency in MHz with at most 5 decimals", "不是最多 5 位小数的 MHz 频率" },
    { 1800, "outside the radio's band (400-470 MHz)", "超出对讲机的频段（400-470 MHz）" },
    { 1801, "not 12.5 or 25", "不是 12.5 或 25" },
    { 1802, "not a power in watts above 0 and at most 1000", "不是大于 0、不超过 1000 的瓦数" },
    { 1803, "not 1 to 1000 channels", "不是 1 到 1000 个信道" },
    { 1804, "not an id of lower-case letters, digits and '-' (at most 32)",
        "不是由小写字母、数字和“-”组成的标识（最多 32 个）" },
    { 1805, "not a date YYYY-MM-DD", "不是 YYYY-MM-DD 格式的日期" },
    { 1806, "a channel number given twice", "信道编号重复" },
    { 1807, "a frequency given twice", "频率重复" },
    { 1808, "not a frequency the radio can hold (steps of 5 or 6.25 kHz)",
        "不是对讲机能存储的频率（5 或 6.25 kHz 步进）" },
    // What a check against a plan finds: %1 a frequency, %2 the plan's name,
    // %3 its channel's name or its power limit in watts.
    { 1810, "%1 MHz is no channel of %2", "%1 MHz 不是 %2 的信道" },
    { 1811, "transmits on %1 MHz but receives on %2 MHz; %3 is simplex",
        "发射 %1 MHz 而接收 %2 MHz；%3 是单工的" },
    { 1812, "Wide, but %1 (%2) is a 12.5 kHz channel: choose Narrow",
        "宽带，但 %1（%2）是 12.5 kHz 信道：请选择窄带" },
    { 1813,
        "High power, but %1 (%2) allows %3 W e.r.p.: choose Low (the program does not know the "
        "radio's power in watts)",
        "大功率，但 %1（%2）只允许 %3 W 有效辐射功率：请选择小功率（程序不知道对讲机的瓦数）" },
    { 1814, "transmits on %1 (%2), which is for receiving only",
        "在只可接收的 %1（%2）上发射" },
    { 1815,
        "Licence-free services also require certified equipment (a fixed antenna, limited "
        "power): a programmable radio set to their channels is the user's responsibility. The "
        "program checks what it can set: the frequencies, the bandwidth, simplex and the power "
        "level.",
        "免执照业务还要求经过认证的设备（固定天线、限定功率）：把可编程对讲机设为其信道，责任在使用者。"
        "本程序只检查它能设置的内容：频率、带宽、单工和功率档位。" },
    { 1832, "Channel plan:", "信道方案：" },
    { 1833, "Region: %1", "地区：%1" },
    { 1834, "Rule: %1", "规则：%1" },
    { 1835, "Date: %1", "日期：%1" },
    { 1844, "&Check", "检查(&C)" },
    { 1845, "&Add cable...", "添加写频线(&A)..." },
    { 1846, "&Download log", "下载日志(&D)" },
    { 1847, "This browser keeps the log %1 beside the backups.",
        "此浏览器将日志 %1 与备份保存在一起。" },
    { 1848,
        "This page may use no cable yet: plug in the programming cables and press Add cable for "
        "each.",
        "此页面尚不能使用任何写频线：请插好写频线，并为每根写频线按“添加写频线”。" },
    { 1849,
        "The log %1 could not be kept in this browser (%2): download it before you close this "
        "dialog.",
        "无法在此浏览器中保存日志 %1（%2）：请在关闭此对话框之前下载它。" },
    // The window's channel plan dialogs: titles, columns, the plan's channels
    // (%1 a width in kHz, a power limit in watts), the choices.
    { 1900, "New from Channel Plan", "按信道方案新建" },
    { 1901, "Check Against Plan", "对照信道方案检查" },
    { 1902, "Plan", "方案" },
    { 1903, "Region", "地区" },
    { 1904, "Rule", "规则" },
    { 1905, "Date", "日期" },
    { 1906, "No.", "编号" },
    { 1907, "Name", "名称" },
    { 1908, "MHz", "MHz" },
    { 1909, "Width", "带宽" },
    { 1910, "Power limit", "功率限值" },
    { 1911, "%1 kHz", "%1 kHz" },
    { 1912, "%1 W e.r.p.", "%1 W（有效辐射功率）" },
    { 1913, "receive only", "仅接收" },
    { 1914, "&First plan channel:", "起始方案信道(&F)：" },
    { 1915, "&Tone (Dec. and Enc.):", "亚音（解码和编码）(&T)：" },
    { 1916, "O&pen Plan...", "打开方案(&P)..." },
    { 1917, "Channel Plans (*.json)", "信道方案 (*.json)" },
    // A plan file that is refused: %1 the file, %2 why (a sentence, or the
    // system's reason).
    { 1918, "%1: %2 Nothing was changed: correct the file or choose another plan.",
        "%1：%2未做任何更改：请修改该文件或选择其他方案。" },
    { 1919, "%1 cannot be read: %2. Choose another file.", "无法读取 %1：%2。请选择其他文件。" },
    { 1920, "%1 is larger than 1 MiB, so it is no channel plan. Choose another file.",
        "%1 大于 1 MiB，因此不是信道方案。请选择其他文件。" },
    // A check's findings: %1 their number or the plan's name, %2 the plan's name.
    { 1921, "No findings against %1.", "对照%1没有发现问题。" },
    { 1922, "Findings against %2: %1", "对照%2发现的问题：%1 个" },
    { 1923, "CH.", "信道" },
    { 1924, "Finding", "问题" },
    { 1925, "The grid marks the cells concerned until the document changes.",
        "在文档更改之前，表格中会标出相关的单元格。" },
    // A link that holds no programming to open: %1 says why.
    { 1940, "This link holds no programming that can be opened: %1. Ask for the link again, "
            "or for the data file.",
        "此链接中没有可打开的编程：%1。请重新索取链接，或索取数据文件。" },
    { 1941, "it is not a link to a ZQ-614 programming (it has no #zq614= or zq614:)",
        "它不是指向 ZQ-614 编程的链接（没有 #zq614= 或 zq614:）" },
    { 1942, "it is longer than 16 KB", "它长于 16 KB" },
    { 1943, "it is damaged (a character was changed, added or cut off)",
        "它已损坏（有字符被改动、添加或截掉）" },
    { 1944, "it was made by another version of the program", "它由另一版本的程序生成" },
    // File > Share...: the link, its code, and how to make links that open
    // in a browser.
    { 1960, "Share Programming", "分享编程" },
    { 1961, "This programming as a link (anyone with it can open the programming):",
        "此编程的链接（任何拿到链接的人都能打开此编程）：" },
    { 1962, "&Copy", "复制(&C)" },
    { 1963, "Save QR as &PNG...", "将二维码另存为 PNG(&P)..." },
    { 1964, "This link is too long for a QR code. Send the link itself, or the data file.",
        "此链接太长，无法生成二维码。请直接发送链接，或发送数据文件。" },
    { 1965,
        "No link address is set, so this link opens in the program only (File > Open "
        "Link...). For links that open in a browser, set the browser edition's address "
        "(Setup > Link Address...).",
        "未设置链接地址，因此此链接只能在本程序中打开（文件 > 打开链接...）。要生成可在浏览器中"
        "打开的链接，请设置浏览器版的地址（设置 > 链接地址...）。" },
    { 1966, "The link is on the clipboard.", "链接已复制到剪贴板。" },
    { 1967, "PNG Images (*.png)", "PNG 图像 (*.png)" },
    // %1 the file, %2 the system's reason.
    { 1968, "The QR code could not be saved to %1: %2. Choose another folder or name.",
        "无法将二维码保存到 %1：%2。请选择其他文件夹或名称。" },
    { 1969, "Open Link", "打开链接" },
    { 1970, "Paste the link to a programming:", "粘贴编程的链接：" },
    { 1971, "Link Address", "链接地址" },
    { 1972,
        "Address of the browser edition, for links that open in a browser (http:// or "
        "https://). Leave it empty for links that open in the program only:",
        "浏览器版的地址，用于生成可在浏览器中打开的链接（http:// 或 https://）。留空则生成只能在"
        "本程序中打开的链接：" },
    // %1 the address as entered.
    { 1973,
        "\"%1\" is not a web address. Enter an address that starts with http:// or "
        "https://, or leave it empty.",
        "“%1”不是网址。请输入以 http:// 或 https:// 开头的地址，或留空。" },
    { 1974, "Scan to open this programming", "扫描以打开此编程" },
    { 1975, "QR code saved to %1.", "二维码已保存到 %1。" },
    { 1990, "Opened from a link.", "已从链接打开。" },
};

constexpr bool Ascending(const TextEntry* begin, const TextEntry* end)
{
    for (const TextEntry* entry = begin; entry + 1 < end; ++entry)
        if (entry->base >= (entry + 1)->base)
            return false;
    return true;
}
static_assert(Ascending(std::begin(kTexts), std::end(kTexts)), "the table is searched by halves");

} // namespace

std::string Text(int base, Language language)
{
    const auto found = std::lower_bound(std::begin(kTexts), std::end(kTexts), base,
        [](const TextEntry& entry, int wanted) { return entry.base < wanted; });
    if (found == std::end(kTexts) || found->base != base)
        return {};
    return language == Language::kChinese ? found->chinese : found->english;
}

std::string FormatText(int base, Language language, const std::vector<std::string>& args)
{
    const std::string text = Text(base, language);
    std::string formatted;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char next = index + 1 < text.size() ? text[index + 1] : '\0';
        if (text[index] == '%' && next >= '1' && next <= '9') {
            const auto argument = static_cast<std::size_t>(next - '1');
            if (argument < args.size()) {
                formatted += args[argument];
                ++index;
                continue;
            }
        }
        formatted += text[index];
    }
    return formatted;
}
