#include "text_table.h"

#include "app_state.h"

#include <array>
#include <unordered_map>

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
};

} // namespace

const std::string& GetText(int base, std::uint8_t language)
{
    using Texts = std::unordered_map<int, std::array<std::string, 2>>;
    static const Texts table = [] {
        Texts texts;
        for (const TextEntry& entry : kTexts)
            texts[entry.base] = { entry.english, entry.chinese };
        return texts;
    }();
    static const std::string empty;
    const auto found = table.find(base);
    if (found == table.end())
        return empty;
    return found->second[language == kChinese ? 1 : 0];
}

const std::string& GetText(int base) { return GetText(base, gbytLanguage); }
