// The cable and the port on the page: the status line and the messages name
// the cable by its adapter's chip and USB ids, the failure question says
// which failure it was, a port that will not open says what to do (on Linux
// how to be let in), and the port dialog's Test reads the radio once and
// shows the report.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { loadModule } from './fixtures.mjs';
import { answer, messageText, pageUnderTest, RadioLine, runTool, transfer } from './page_driver.mjs';

let module;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
});

const portInfo = (vendor, product) => `window.zq614FakePortInfo = { usbVendorId: ${vendor}, usbProductId: ${product} };`;
const platform = (name) => `Object.defineProperty(Navigator.prototype, 'userAgentData', { get: () => ({ platform: '${name}' }), configurable: true });`;
// A browser without userAgentData, known by its user agent alone.
const userAgent = (text) =>
  `delete Navigator.prototype.userAgentData; Object.defineProperty(Navigator.prototype, 'userAgent', { get: () => '${text}', configurable: true });`;

const statusLine = (page) => page.$eval('#msBarPanel1', (panel) => panel.textContent);

// Setup ▸ Communication Port, the port of `kind` chosen and Test pressed:
// the report once it is there.
async function testReport(page, kind) {
  await runTool(page, 'miSPort');
  await page.waitForSelector('dialog[open] #CmdTest');
  await page.click(`dialog[open] #fraPort input[value=${kind}]`);
  await page.click('dialog[open] #CmdTest');
  await page.waitForFunction(() => {
    const report = document.querySelector('dialog[open] #PortTestReport');
    return report && !report.hidden;
  });
  return page.$eval('dialog[open] #PortTestReport', (report) => ({ text: report.textContent, passed: report.classList.contains('port-test-passed') }));
}

test('the status line names the cable by the chip of its USB ids, and the one chosen in place of the cable used before', async () => {
  const cases = [
    { init: [portInfo(0x067b, 0x2303)], status: 'Port: USB programming cable Prolific PL2303 (067b:2303)' },
    { init: [portInfo(0x1a86, 0x7523)], status: 'Port: USB programming cable WCH CH340 (1a86:7523)' },
    {
      init: [
        portInfo(0x067b, 0x2303),
        'window.zq614FakePortAllowed = true;',
        `localStorage.setItem('zq614.portInfo', '{"usbVendorId":${0x1a86},"usbProductId":${0x7523}}')`,
      ],
      status: 'Port: USB programming cable Prolific PL2303 (067b:2303), in place of WCH CH340 (1a86:7523) used before, which is not plugged in',
    },
  ];
  for (const { init, status } of cases) {
    const line = new RadioLine(module, new module.Document().image());
    const { page, context, errors } = await site.open({ line, init });
    assert.equal(await transfer(page, 'miTRead'), 'Reading Completed', status);
    assert.equal(await statusLine(page), status);
    assert.deepEqual(errors, [], status);
    await context.close();
  }
});

test('the failure question says which failure it was, with the virtual radio behind the cable', async () => {
  const port = 'WCH CH340 \\(1a86:7523\\)';
  const cases = [
    {
      fault: 'no-handshake',
      question: new RegExp(
        `^The radio does not answer on port ${port}\\. Check, in this order:\\n• the radio is switched on;\\n.+\\n• port ${port} is the programming cable's \\(its adapter: WCH CH340\\);\\n.+\\n\\nplease check all connections`,
      ),
    },
    { fault: 'bad-handshake', question: new RegExp(`^Something on port ${port} answers, but not as a ZQ-614 does \\(.+\\): another radio model`) },
    { fault: 'short-enquiry', question: new RegExp(`^Something on port ${port} answers, but not as a ZQ-614 does \\(.+\\)`) },
    { fault: 'bad-block:5', question: /^The radio stopped answering during the transfer \(.+\): .+ Nothing was changed in the document\./ },
    { fault: 'hangup:10', question: new RegExp(`^Port ${port} stopped working during the transfer: .+ Nothing was changed in the document\\.`) },
    { fault: 'hangup:10', write: true, question: /^Port .+ stopped working during the transfer: .+ The radio may now hold a partial programming/ },
    { fault: 'no-handshake', chinese: true, question: /^端口 WCH CH340 \(1a86:7523\) 上的对讲机没有应答。请依次检查：\n(.+\n)+• 端口 .+ 正是写频线的端口（其转换芯片：WCH CH340）；/ },
  ];

  const line = new RadioLine(module, new module.Document().image());
  const { page, context, errors } = await site.open({ line });
  // One pass each, straight to the radio.
  await runTool(page, 'miTVerify');
  await runTool(page, 'miTPreview');
  for (const { fault, write, chinese, question } of cases) {
    if (chinese) await runTool(page, 'miLChinese');
    line.setFaults(fault);
    assert.match(await transfer(page, write ? 'miTWrite' : 'miTRead', { untilMessage: true }), question, fault);
    await answer(page, 'cancel');
    await page.waitForFunction(() => !document.querySelector('#frmClone'));
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a port held elsewhere names another tab, and on Linux how to be let in, in the message and in the test', async () => {
  const inUse = 'port WCH CH340 (1a86:7523): in use by another program or by another tab of this page — close it and try again';
  const hint = /^On Linux only the members of the port's group, usually dialout, may use it: .+ sudo usermod -aG dialout \$USER, .+ snap connect chromium:raw-usb\.$/;
  const systems = [
    { system: 'Linux', init: platform('Linux'), linux: true },
    { system: 'Windows', init: platform('Windows'), linux: false },
    { system: 'a Linux user agent', init: userAgent('Mozilla/5.0 (X11; Linux x86_64) Chrome/120.0'), linux: true },
    { system: 'an Android user agent', init: userAgent('Mozilla/5.0 (Linux; Android 14) Chrome/120.0'), linux: false },
  ];
  for (const { system, init, linux } of systems) {
    const line = new RadioLine(module, new module.Document().image());
    line.refuseOpen = 'Failed to open serial port.';
    const { page, context } = await site.open({ line, init: [init] });
    await runTool(page, 'miTRead');
    await page.click('#frmClone #cmdOK');
    const [message, ...rest] = (await messageText(page)).split('\n\n');
    assert.equal(message, inUse, system);
    if (linux) assert.match(rest.join('\n\n'), hint, system);
    else assert.deepEqual(rest, [], system);
    await answer(page, 'ok');
    await page.click('#frmClone #cmdCancel');

    const report = await testReport(page, 'cable');
    const [lines, ...hints] = report.text.split('\n\n');
    assert.equal(lines.split('\n').at(-1), `Verdict: ${inUse}`, system);
    assert.equal(hints.length, linux ? 1 : 0, system);
    assert.equal(report.passed, false);
    await context.close();
  }
});

describe('the port dialog tests the port', () => {
  test('the page\'s virtual radio answers completely', async () => {
    const { page, context, errors } = await site.open({ init: ['delete Navigator.prototype.serial'] });
    const report = await testReport(page, 'virtual');
    assert.ok(report.passed);
    assert.match(
      report.text,
      /^Port: virtual radio\nAdapter: .+\nOpened at 9600 baud, 8 data bits, no parity, 2 stop bits\nHandshake answered \(0x06\)\nEnquiry reply: .+\n49 blocks read in \d+\.\d s\nVerdict: the radio answered completely; .+$/,
    );
    // The dialog stays for OK or Cancel; the test kept nothing.
    await page.click('dialog[open] .dialog-buttons button:last-child');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a silent radio behind the cable: the chip, the steps and the checklist, in the page\'s language', async () => {
    const line = new RadioLine(module, new module.Document().image());
    const { page, context, errors } = await site.open({ line, init: [portInfo(0x067b, 0x2303)] });
    await runTool(page, 'miLChinese');
    line.setFaults('no-handshake');
    const report = await testReport(page, 'cable');
    assert.equal(report.passed, false);
    const lines = report.text.split('\n');
    assert.deepEqual(lines.slice(0, 2), ['端口：Prolific PL2303 (067b:2303)', '转换芯片：Prolific PL2303（USB 067b:2303）']);
    assert.match(lines[3], /^握手：/);
    assert.match(report.text, /结论：端口 Prolific PL2303 \(067b:2303\) 上的对讲机没有应答。请依次检查：\n(.+\n)+• 端口 .+（其转换芯片：Prolific PL2303）；/);
    assert.equal(await page.evaluate(() => window.zq614PortRequests), 1, 'Test asked the browser for the port');
    assert.deepEqual(errors, []);
    await context.close();
  });
});
