// The clone transfer (and with it the protocol) driven by arbitrary events:
// reply bytes, timer expiries, port errors, Cancel and restarts in any order.
// It must never be active with no timer armed, never count progress beyond
// its blocks, and once the radio falls silent (only armed timers fire) it
// must end completed, failed or cancelled.
//
// The first byte chooses the transfer (bit 0: write, bit 1: verified); then
// each event is one byte, low three bits the kind:
//   0-1 bytes from the radio: the next byte gives their count (1-32), then
//       the bytes themselves
//   2   the step timer fires (when armed)
//   3   the failure timer fires (when armed)
//   4   the port fails
//   5   Cancel
//   6   Start again (only when the transfer is over, as a Retry does)
//   7   the armed timer with the shorter delay fires
#include "link/clone_transfer.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr int kSilentEventLimit = 10000;

class Driver {
public:
    explicit Driver(CloneDirection direction, bool verify)
        : m_direction(direction)
        , m_verify(verify)
    {
        for (std::size_t i = 0; i < m_image.size(); ++i)
            m_image[i] = static_cast<std::uint8_t>(i * 7);
    }

    void Start() { Apply(m_transfer.Start(m_direction, m_image, m_verify)); }
    void Receive(const std::uint8_t* data, std::size_t size)
    {
        Apply(m_transfer.OnReceived(data, size));
    }
    void FireStep()
    {
        if (!m_step)
            return;
        m_step.reset();
        Apply(m_transfer.OnStepTimer());
    }
    void FireFailure()
    {
        if (!m_failure)
            return;
        m_failure.reset();
        Apply(m_transfer.OnFailureTimer());
    }
    void FireSooner()
    {
        if (m_step && (!m_failure || *m_step <= *m_failure))
            FireStep();
        else
            FireFailure();
    }
    void PortFails() { Apply(m_transfer.OnPortError({ ErrorCode::kClonePortStopped, {} })); }
    void Cancel() { Apply(m_transfer.Cancel()); }
    void Restart()
    {
        if (!m_transfer.IsActive())
            Start();
    }
    bool TimerArmed() const { return m_step || m_failure; }

    // The radio falls silent: only armed timers fire, until none is left.
    void LetItEnd()
    {
        for (int event = 0; event < kSilentEventLimit && TimerArmed(); ++event)
            FireSooner();
        using Outcome = CloneTransfer::Outcome;
        const Outcome outcome = m_transfer.CurrentOutcome();
        if (m_transfer.IsActive() || TimerArmed()
            || (outcome != Outcome::kCompleted && outcome != Outcome::kFailed
                && outcome != Outcome::kCancelled))
            std::abort();
    }

private:
    void Apply(const CloneActions& actions)
    {
        for (const CloneAction& action : actions) {
            switch (action.kind) {
            case CloneAction::Kind::kArmStepTimer:
                m_step = action.value;
                break;
            case CloneAction::Kind::kStopStepTimer:
                m_step.reset();
                break;
            case CloneAction::Kind::kArmFailureTimer:
                m_failure = action.value;
                break;
            case CloneAction::Kind::kStopFailureTimer:
                m_failure.reset();
                break;
            case CloneAction::Kind::kProgress:
                if (action.value < 0 || action.value > m_transfer.TotalBlocks())
                    std::abort();
                break;
            default:
                break;
            }
        }
        if (m_transfer.IsActive() && !TimerArmed())
            std::abort();
    }

    const CloneDirection m_direction;
    const bool m_verify;
    MemoryImage m_image {};
    CloneTransfer m_transfer { kZq614 };
    std::optional<int> m_step;
    std::optional<int> m_failure;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Driver driver(
        (data[0] & 1) ? CloneDirection::kWrite : CloneDirection::kRead, (data[0] & 2) != 0);
    driver.Start();
    std::size_t at = 1;
    while (at < size) {
        switch (data[at++] & 7) {
        case 0:
        case 1: {
            const std::size_t count = at < size ? data[at++] % 32 + 1 : 0;
            const std::size_t available = std::min(count, size - at);
            driver.Receive(data + at, available);
            at += available;
            break;
        }
        case 2:
            driver.FireStep();
            break;
        case 3:
            driver.FireFailure();
            break;
        case 4:
            driver.PortFails();
            break;
        case 5:
            driver.Cancel();
            break;
        case 6:
            driver.Restart();
            break;
        default:
            driver.FireSooner();
            break;
        }
    }
    driver.LetItEnd();
    return 0;
}
