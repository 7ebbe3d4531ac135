#include "session/clone_flow.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// The steps in one line, e.g. "buttons(0,0) open".
std::string Written(const CloneSteps& steps)
{
    std::ostringstream out;
    for (const CloneStep& step : steps) {
        if (out.tellp() > 0)
            out << ' ';
        switch (step.kind) {
        case CloneStep::Kind::kSetButtons:
            out << "buttons(" << step.okEnabled << ',' << step.cancelEnabled << ')';
            break;
        case CloneStep::Kind::kFocus:
            out << (step.focus == CloneStep::Focus::kOk ? "focus(ok)" : "focus(cancel)");
            break;
        case CloneStep::Kind::kOpenPort:
            out << "open";
            break;
        case CloneStep::Kind::kShowPortProblem:
            out << "problem";
            break;
        case CloneStep::Kind::kStartTransfer:
            out << "start(" << step.value
                << (step.direction == CloneDirection::kRead ? ",read" : ",write")
                << (step.verify ? ",verify)" : ")");
            break;
        case CloneStep::Kind::kShowProgress:
            out << "progress(" << step.value << ')';
            break;
        case CloneStep::Kind::kShowVerifying:
            out << "verifying";
            break;
        case CloneStep::Kind::kKeepRadioImage:
            out << "keep";
            break;
        case CloneStep::Kind::kConfirmWrite:
            out << "confirm";
            break;
        case CloneStep::Kind::kTakeImage:
            out << "take";
            break;
        case CloneStep::Kind::kClosePort:
            out << "close-port";
            break;
        case CloneStep::Kind::kPause:
            out << "pause(" << step.value << ')';
            break;
        case CloneStep::Kind::kAskRetry:
            out << "ask(" << step.title << '|' << step.text << ')';
            break;
        case CloneStep::Kind::kCancelTransfer:
            out << "cancel";
            break;
        case CloneStep::Kind::kReopenLostPort:
            out << "reopen(" << step.value << ')';
            break;
        case CloneStep::Kind::kShowCompletion:
            out << "completion(" << step.title << '|' << step.text << ')';
            break;
        case CloneStep::Kind::kClose:
            out << "close(" << step.completed << ')';
            break;
        }
    }
    return out.str();
}

const LinkPlace kPlace { "/dev/ttyUSB0", "WCH CH340" };
const CloneError kSilence { CloneFailure::kHandshake,
    { ErrorCode::kCloneHandshakeUnanswered, {} } };

const std::string kCheck = "ask(Error|The radio does not answer on port /dev/ttyUSB0. Check, in "
                           "this order:\n"
                           "• the radio is switched on;\n"
                           "• the cable's plug is pushed fully into the radio's socket (the most "
                           "common cause);\n"
                           "• port /dev/ttyUSB0 is the programming cable's (its adapter: WCH "
                           "CH340);\n"
                           "• the volume knob and the channel are set as the radio's manual asks "
                           "for programming.\n\n"
                           "please check all connections and communication port settings.)";

struct Exchange {
    std::function<CloneSteps(CloneFlow&)> event;
    std::string steps;
    bool mayClose;
};

struct Scenario {
    const char* name;
    CloneDirection direction;
    bool verify;
    bool showChangesFirst;
    std::vector<Exchange> exchanges;
};

CloneSteps Ok(CloneFlow& flow) { return flow.OkChosen(); }
CloneSteps Opened(CloneFlow& flow) { return flow.PortOpened(kPlace); }
CloneSteps NotOpened(CloneFlow& flow) { return flow.PortFailed(); }
CloneSteps Verifying(CloneFlow& flow) { return flow.Verifying(); }
CloneSteps Completed(CloneFlow& flow) { return flow.TransferCompleted(); }
CloneSteps Failed(CloneFlow& flow) { return flow.TransferFailed(kSilence); }
CloneSteps Retry(CloneFlow& flow) { return flow.Answered(true); }
CloneSteps GiveUp(CloneFlow& flow) { return flow.Answered(false); }
CloneSteps Shown(CloneFlow& flow) { return flow.CompletionShown(); }
CloneSteps Confirm(CloneFlow& flow) { return flow.ConfirmAnswered(true); }
CloneSteps Decline(CloneFlow& flow) { return flow.ConfirmAnswered(false); }
CloneSteps CloseBox(CloneFlow& flow) { return flow.CloseAsked(); }
std::function<CloneSteps(CloneFlow&)> Blocks(int blocks)
{
    return [blocks](CloneFlow& flow) { return flow.Progress(blocks); };
}

TEST(CloneFlowTest, FollowsTheDialogFromOkToItsEnd)
{
    const Scenario kScenarios[] = {
        { "read completes", CloneDirection::kRead, false, false,
            {
                { Ok, "buttons(0,0) open", false },
                { Opened, "start(0,read)", false },
                { CloseBox, "", false },
                { Blocks(60), "progress(49)", false },
                { Completed, "take close-port pause(20) completion(ZQ-614|Reading Completed)",
                    false },
                { CloseBox, "", false },
                { Shown, "pause(2) close(1)", true },
                { Blocks(1), "", true },
            } },
        { "verified write names the second pass and takes no image", CloneDirection::kWrite, true,
            false,
            {
                { Ok, "buttons(0,0) open", false },
                { Opened, "start(0,write,verify)", false },
                { Blocks(50), "progress(50)", false },
                { Verifying, "verifying", false },
                { Completed, "close-port pause(20) completion(ZQ-614|Writing Completed)", false },
            } },
        { "a port that does not open keeps the dialog ready", CloneDirection::kRead, false, false,
            {
                { Ok, "buttons(0,0) open", false },
                { NotOpened, "buttons(1,1) problem focus(ok)", true },
                { Opened, "", true },
                { Ok, "buttons(0,0) open", false },
                { Opened, "start(0,read)", false },
            } },
        { "retry, then cancel", CloneDirection::kWrite, false, false,
            {
                { Ok, "buttons(0,0) open", false },
                { Opened, "start(0,write)", false },
                { Failed, "pause(100) " + kCheck, false },
                { Blocks(3), "", false },
                { Completed, "", false },
                { CloseBox, "", false },
                { Retry, "reopen(5000)", false },
                { Opened, "start(0,write)", false },
                { Failed, "pause(100) " + kCheck, false },
                { GiveUp, "cancel pause(30) close(0)", true },
            } },
        { "a lost port that does not return leaves only Cancel", CloneDirection::kRead, true, false,
            {
                { Ok, "buttons(0,0) open", false },
                { Opened, "start(0,read,verify)", false },
                { Failed, "pause(100) " + kCheck, false },
                { Retry, "reopen(5000)", false },
                { NotOpened, "problem buttons(0,1) focus(cancel)", true },
                { Ok, "", true },
                { CloseBox, "close(0)", true },
            } },
        { "a write shown first reads, keeps what the radio held and writes once confirmed",
            CloneDirection::kWrite, true, true,
            {
                { Ok, "buttons(0,0) open", false },
                { Opened, "start(0,read)", false },
                { Blocks(49), "progress(49)", false },
                { Completed, "keep confirm", false },
                { Blocks(5), "", false },
                { Confirm, "start(49,write,verify)", false },
                { Blocks(3), "progress(52)", false },
                { Failed, "pause(100) " + kCheck, false },
                { Retry, "reopen(5000)", false },
                { Opened, "start(49,write,verify)", false },
                { Blocks(98), "progress(147)", false },
                { Completed, "close-port pause(20) completion(ZQ-614|Writing Completed)", false },
                { Shown, "pause(2) close(1)", true },
            } },
        { "a write shown first and cancelled writes nothing and says so", CloneDirection::kWrite,
            false, true,
            {
                { Ok, "buttons(0,0) open", false },
                { Opened, "start(0,read)", false },
                { Completed, "keep confirm", false },
                { CloseBox, "", false },
                { Decline, "close-port completion(ZQ-614|Nothing was written to the radio.)",
                    false },
                { Shown, "pause(2) close(0)", true },
            } },
    };
    for (const Scenario& scenario : kScenarios) {
        CloneFlow flow(kZq614, scenario.direction, scenario.verify, scenario.showChangesFirst,
            Language::kEnglish);
        int index = 0;
        for (const Exchange& exchange : scenario.exchanges) {
            EXPECT_EQ(Written(exchange.event(flow)), exchange.steps)
                << scenario.name << ", event " << index;
            EXPECT_EQ(flow.MayClose(), exchange.mayClose) << scenario.name << ", event " << index;
            ++index;
        }
    }
}

TEST(CloneFlowTest, TheQuestionSaysWhatFailedAndWhatToDo)
{
    const std::string check = "\n\nplease check all connections and communication port settings.";
    const struct {
        CloneDirection direction;
        Language language;
        CloneError failure;
        std::string question;
    } kCases[] = {
        { CloneDirection::kWrite, Language::kEnglish,
            { CloneFailure::kVerification,
                { ErrorCode::kCloneWrittenDiffers, { "0x01", "0x0200", "0x00" } } },
            "Verification failed: the radio holds 0x01 at address 0x0200, but 0x00 was written. "
            "Retry writes again."
                + check },
        { CloneDirection::kRead, Language::kChinese,
            { CloneFailure::kVerification,
                { ErrorCode::kCloneReadDiffers, { "0x01", "0x0200", "0x00" } } },
            "校验失败：第二次读取在地址 0x0200 处为 0x01，但第一次为 0x00。请检查连接线后重试。"
            "\n\n检查所有连接及通信端口设置。" },
        { CloneDirection::kRead, Language::kEnglish,
            { CloneFailure::kHandshake, { ErrorCode::kCloneHandshakeWrong, { "0x15", "0x06" } } },
            "Something on port /dev/ttyUSB0 answers, but not as a ZQ-614 does (wrong answer to "
            "the handshake (0x15 instead of 0x06)): another radio model or another device is on "
            "this port. Choose the port of this radio's cable."
                + check },
        { CloneDirection::kRead, Language::kEnglish,
            { CloneFailure::kEnquiry, { ErrorCode::kCloneEnquiryShort, { "4", "5" } } },
            "Something on port /dev/ttyUSB0 answers, but not as a ZQ-614 does (short answer to "
            "the enquiry (4 of 5 bytes)): another radio model or another device is on this port. "
            "Choose the port of this radio's cable."
                + check },
        { CloneDirection::kRead, Language::kEnglish,
            { CloneFailure::kBlockTimeout, { ErrorCode::kCloneBlockUnanswered, { "0x0200" } } },
            "The radio stopped answering during the transfer (no answer to block 0x0200): the "
            "plug moved or the battery is low. Push the plug fully in, check the battery and try "
            "again. Nothing was changed in the document."
                + check },
        { CloneDirection::kWrite, Language::kChinese,
            { CloneFailure::kBlockTimeout, { ErrorCode::kCloneBlockUnanswered, { "0x0200" } } },
            "传输过程中对讲机停止了应答（数据块 0x0200 没有应答）：插头松动或电池电量不足。"
            "对讲机中现在可能只有部分编程：请把插头完全插入、检查电池后重新写入。"
            "\n\n检查所有连接及通信端口设置。" },
        { CloneDirection::kWrite, Language::kEnglish,
            { CloneFailure::kPort, { ErrorCode::kClonePortStopped, {} } },
            "Port /dev/ttyUSB0 stopped working during the transfer: the cable was unplugged or its "
            "adapter dropped out. The radio may now hold a partial programming: plug the cable in "
            "again and write again."
                + check },
    };
    for (const auto& test : kCases) {
        CloneFlow flow(kZq614, test.direction, true, false, test.language);
        flow.OkChosen();
        flow.PortOpened(kPlace);
        EXPECT_EQ(Written(flow.TransferFailed(test.failure)),
            "pause(100) ask(" + std::string(test.language == Language::kEnglish ? "Error" : "错误")
                + '|' + test.question + ')');
    }
}

} // namespace
