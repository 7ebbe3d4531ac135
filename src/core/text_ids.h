// Base numbers of the texts in the text table that the program names in code.
// A text is looked up with Text(base, language) (texts.h). The page takes the
// same names: its build writes them into a TypeScript module
// (web/write-cpp-names.mjs), which reads each line of the form
// `constexpr int kTextName = number;`.
#pragma once

constexpr int kTextChannelInformation = 1100;
constexpr int kTextOptionalFeatures = 1101;
constexpr int kTextEmbeddedMessage = 1107;
constexpr int kTextAbout = 1118;
// The grid's column headers.
constexpr int kTextChannelNumber = 1120;
constexpr int kTextRxFreq = 1121;
constexpr int kTextTxFreq = 1122;
constexpr int kTextDecode = 1123;
constexpr int kTextEncode = 1124;
constexpr int kTextTxPower = 1127;
constexpr int kTextBandwidth = 1128;
constexpr int kTextBusyLockout = 1129;
constexpr int kTextScanAdd = 1132;
constexpr int kTextClose = 1135;
// Values of the lists.
constexpr int kTextNone = 1137;
constexpr int kTextCarrier = 1139;
constexpr int kTextWide = 1145;
constexpr int kTextNarrow = 1146;
constexpr int kTextHigh = 1147;
constexpr int kTextLow = 1148;
constexpr int kTextOn = 1149;
constexpr int kTextOff = 1150;
constexpr int kTextYes = 1151;
constexpr int kTextNo = 1152;
// The model information panel and the dialogs' buttons.
constexpr int kTextModelInformation = 1153;
constexpr int kTextModelType = 1154;
constexpr int kTextFrequency = 1155;
constexpr int kTextOk = 1156;
constexpr int kTextCancel = 1157;
// The optional features panel's labels.
constexpr int kTextTot = 1159;
constexpr int kTextTotPreAlert = 1160;
constexpr int kTextSqLevel = 1161;
constexpr int kTextVoiceAnnounce = 1163;
constexpr int kTextBatterySave = 1164;
constexpr int kTextBeep = 1165;
constexpr int kTextVoxGain = 1173;
constexpr int kTextVoxDelay = 1174;
constexpr int kTextVoxInhibit = 1177;
// Languages.
constexpr int kTextEnglish = 1181;
constexpr int kTextChinese = 1182;
constexpr int kTextPriorityScan = 1203;
constexpr int kTextPriorityChannel = 1204;
constexpr int kTextRevertChannel = 1207;
constexpr int kTextDropoutDelay = 1208;
constexpr int kTextTxDwell = 1209;
// Priority scan's values.
constexpr int kTextSelected = 1210;
constexpr int kTextFixed = 1211;
constexpr int kTextPriority = 1212;
constexpr int kTextPriorityTalkBack = 1213;
constexpr int kTextSelectedTalkBack = 1214;
// The clone and port dialogs' captions, and the prefix of a port's name.
constexpr int kTextReadCaption = 1246;
constexpr int kTextWriteCaption = 1247;
constexpr int kTextCommunicationPort = 1248;
constexpr int kTextPortPrefix = 1249;
// Messages, the about box.
constexpr int kTextIncorrectFile = 1319;
constexpr int kTextSaveChanges = 1320;
constexpr int kTextOutOfRange = 1321;
constexpr int kTextClearAll = 1322;
constexpr int kTextVersion = 1336;
constexpr int kTextReleased = 1337;
constexpr int kTextProduct = 1430;
// The channel sheet, CSV, backups, the grid's context menu and pasting.
constexpr int kTextPrinted = 1500;
constexpr int kTextNoChannels = 1501;
constexpr int kTextPreviewTitle = 1502;
constexpr int kTextPrintFailed = 1503;
constexpr int kTextRejectedRows = 1504;
constexpr int kTextAdjustedRows = 1505;
constexpr int kTextLine = 1506;
constexpr int kTextMoreLines = 1507;
constexpr int kTextImportChoice = 1508;
constexpr int kTextNothingToImport = 1509;
constexpr int kTextTooLarge = 1510;
constexpr int kTextBackupSaved = 1511;
constexpr int kTextBackupFailed = 1512;
constexpr int kTextFolderNotOpened = 1513;
constexpr int kTextClearChannels = 1514;
constexpr int kTextMoveUp = 1515;
constexpr int kTextMoveDown = 1516;
constexpr int kTextSetColumn = 1517;
constexpr int kTextChooseForSelected = 1518;
constexpr int kTextPastedText = 1519;
constexpr int kTextPasteChoice = 1520;
constexpr int kTextNothingToPaste = 1521;
constexpr int kTextNotOffered = 1522;
// CHIRP CSV rows that cannot be represented, and values adjusted to the radio.
constexpr int kTextCsvLocationEmpty = 1523;
constexpr int kTextCsvLocationNotNumber = 1524;
constexpr int kTextCsvLocationOutside = 1525;
constexpr int kTextCsvOffRaster = 1526;
constexpr int kTextCsvTxOffRaster = 1527;
constexpr int kTextCsvFrequencyEmpty = 1528;
constexpr int kTextCsvFrequencyNotNumber = 1529;
constexpr int kTextCsvFrequencyOutside = 1530;
constexpr int kTextCsvDuplexUnknown = 1531;
constexpr int kTextCsvSplitNeedsOffset = 1532;
constexpr int kTextCsvOffsetNotNumber = 1533;
constexpr int kTextCsvSplitOutside = 1534;
constexpr int kTextCsvDuplexOutside = 1535;
constexpr int kTextCsvCrossModeUnknown = 1536;
constexpr int kTextCsvReverseTone = 1537;
constexpr int kTextCsvToneUnknown = 1538;
constexpr int kTextCsvPolarityUnknown = 1539;
constexpr int kTextCsvToneValueEmpty = 1540;
constexpr int kTextCsvCtcssNotListed = 1541;
constexpr int kTextCsvDcsNotListed = 1542;
constexpr int kTextCsvModeUnknown = 1543;
constexpr int kTextCsvSkipPriority = 1544;
constexpr int kTextCsvSkipUnknown = 1545;
constexpr int kTextCsvPowerUnknown = 1546;
constexpr int kTextCsvNoHeader = 1547;
constexpr int kTextCsvHeaderLacks = 1548;
constexpr int kTextCsvLocationRepeated = 1549;
constexpr int kTextCsvQuoteOpen = 1550;
constexpr int kTextNoChannelLeft = 1551;
// Edits the Document refuses.
constexpr int kTextNoSuchChannel = 1552;
constexpr int kTextNoSuchItem = 1553;
constexpr int kTextValueOutside = 1554;
constexpr int kTextNotLatin1 = 1555;
// Verified transfers: the progress of the second pass and its differences.
constexpr int kTextVerifying = 1560;
constexpr int kTextWriteDiffers = 1561;
constexpr int kTextReadDiffers = 1562;
// Why a serial port cannot be used.
constexpr int kTextPortNoSuchDevice = 1580;
constexpr int kTextPortJoinGroup = 1581;
constexpr int kTextPortAskForAccess = 1582;
constexpr int kTextPortInUse = 1583;
constexpr int kTextPortOtherFailure = 1584;
constexpr int kTextPortNoDevice = 1585;
constexpr int kTextPortNotSerial = 1586;
constexpr int kTextCsvExported = 1587;
constexpr int kTextPdfExported = 1588;
constexpr int kTextPdfNotMade = 1589;
constexpr int kTextPasteTooLarge = 1590;
// The serial ports that do exist, after a port that does not.
constexpr int kTextPortsFound = 1591;
constexpr int kTextNoPortsFound = 1592;
// Why a file cannot be read or written.
constexpr int kTextFileUnreadable = 1600;
constexpr int kTextCannotCreate = 1601;
constexpr int kTextCannotWrite = 1602;
constexpr int kTextCannotReplace = 1603;
constexpr int kTextCannotOpen = 1604;
constexpr int kTextNotRegularFile = 1605;
// The clone dialog's outcome, why a transfer failed, and the prefix of a
// failed verification read.
constexpr int kTextReadingCompleted = 1640;
constexpr int kTextWritingCompleted = 1641;
constexpr int kTextError = 1642;
constexpr int kTextCheckConnections = 1643;
constexpr int kTextCloneHandshakeUnanswered = 1644;
constexpr int kTextCloneHandshakeWrong = 1645;
constexpr int kTextCloneEnquiryUnanswered = 1646;
constexpr int kTextCloneEnquiryShort = 1647;
constexpr int kTextCloneBlockUnanswered = 1648;
constexpr int kTextCloneBlockShort = 1649;
constexpr int kTextCloneBlockRefused = 1650;
constexpr int kTextCloneBlockAnswerWrong = 1651;
constexpr int kTextClonePortStopped = 1652;
constexpr int kTextClonePortCannotSend = 1653;
constexpr int kTextClonePortClosed = 1654;
constexpr int kTextCloneWrittenDiffers = 1655;
constexpr int kTextCloneReadDiffers = 1656;
constexpr int kTextVerificationRead = 1657;
// Comparing two programmings as shown.
constexpr int kTextChannelNumbered = 1660;
constexpr int kTextProgrammed = 1661;
constexpr int kTextEmpty = 1662;
constexpr int kTextMessageLineNumbered = 1663;
constexpr int kTextNoDifferences = 1664;
constexpr int kTextComparedAsShown = 1665;
constexpr int kTextRadioHoldsThis = 1666;
// The differences dialog.
constexpr int kTextDifferencesTitle = 1667;
constexpr int kTextWriteChangesTitle = 1668;
constexpr int kTextColumnWhere = 1669;
constexpr int kTextColumnField = 1670;
constexpr int kTextColumnThisDocument = 1671;
constexpr int kTextColumnRadio = 1672;
constexpr int kTextWriteButton = 1673;
constexpr int kTextCloseButton = 1674;
constexpr int kTextWriteAnyway = 1675;
constexpr int kTextNothingWritten = 1676;
// The channel grid's mark of a changed cell: %1 is the text it showed.
constexpr int kTextChangedBefore = 1677;
// Why the radio did not answer as it should, and what to do.
constexpr int kTextRadioSilent = 1680;
constexpr int kTextCheckSwitchedOn = 1681;
constexpr int kTextCheckPlug = 1682;
constexpr int kTextCheckPortWithChip = 1683;
constexpr int kTextCheckPort = 1684;
constexpr int kTextCheckKnobs = 1685;
constexpr int kTextForeignAnswer = 1686;
constexpr int kTextStoppedReading = 1687;
constexpr int kTextStoppedWriting = 1688;
constexpr int kTextPortLostReading = 1689;
constexpr int kTextPortLostWriting = 1690;
// The port test: what it found, step by step, and its verdict.
constexpr int kTextCheckupPort = 1700;
constexpr int kTextCheckupAdapter = 1701;
constexpr int kTextCheckupAdapterSerial = 1702;
constexpr int kTextCheckupNoAdapter = 1703;
constexpr int kTextCheckupOpened = 1704;
constexpr int kTextCheckupNotOpened = 1705;
constexpr int kTextCheckupHandshake = 1706;
constexpr int kTextCheckupNoHandshake = 1707;
constexpr int kTextCheckupEnquiry = 1708;
constexpr int kTextCheckupBlocksRead = 1709;
constexpr int kTextCheckupBlocksStopped = 1710;
constexpr int kTextCheckupPassed = 1711;
constexpr int kTextCheckupVerdict = 1712;
constexpr int kTextTestButton = 1713;
constexpr int kTextTestingPort = 1714;
// A fleet's radio whose memory could not be kept.
constexpr int kTextFleetBackupFailed = 1750;
// Transfer > Program Many Radios.
constexpr int kTextFleetTitle = 1751;
constexpr int kTextFleetProgramming = 1752;
constexpr int kTextFleetPorts = 1753;
constexpr int kTextFleetVerify = 1754;
constexpr int kTextFleetAudit = 1755;
constexpr int kTextFleetLog = 1756;
constexpr int kTextFleetBrowse = 1757;
constexpr int kTextFleetUnit = 1758;
constexpr int kTextFleetPort = 1759;
constexpr int kTextFleetIdentity = 1760;
constexpr int kTextFleetResult = 1761;
constexpr int kTextFleetChanges = 1762;
constexpr int kTextFleetSeconds = 1763;
constexpr int kTextFleetDetail = 1764;
constexpr int kTextFleetStart = 1765;
constexpr int kTextFleetNextRound = 1766;
constexpr int kTextFleetFinish = 1767;
constexpr int kTextFleetWritten = 1768;
constexpr int kTextFleetSame = 1769;
constexpr int kTextFleetFailed = 1770;
constexpr int kTextFleetMatches = 1771;
constexpr int kTextFleetDiffers = 1772;
constexpr int kTextFleetNoPorts = 1773;
constexpr int kTextFleetLogFailed = 1774;
constexpr int kTextFleetBackupFolderFailed = 1775;
constexpr int kTextFleetLogLost = 1776;
constexpr int kTextFleetSummary = 1777;
constexpr int kTextFleetRoundRunning = 1778;
constexpr int kTextFleetRoundEnded = 1779;
// A plan file that is refused, and why.
constexpr int kTextJsonInvalid = 1780;
constexpr int kTextPlanInvalid = 1781;
constexpr int kTextJsonUnexpected = 1782;
constexpr int kTextJsonEnded = 1783;
constexpr int kTextJsonTooDeep = 1784;
constexpr int kTextJsonTooLarge = 1785;
constexpr int kTextJsonTrailing = 1786;
constexpr int kTextJsonExpectedName = 1787;
constexpr int kTextJsonExpectedColon = 1788;
constexpr int kTextJsonExpectedObjectEnd = 1789;
constexpr int kTextJsonExpectedArrayEnd = 1790;
constexpr int kTextJsonBadEscape = 1791;
constexpr int kTextJsonDuplicateName = 1792;
constexpr int kTextPlanMissing = 1793;
constexpr int kTextPlanNotText = 1794;
constexpr int kTextPlanNotObject = 1795;
constexpr int kTextPlanNotList = 1796;
constexpr int kTextPlanNotBool = 1797;
constexpr int kTextPlanNotNumber = 1798;
constexpr int kTextPlanNotFrequency = 1799;
constexpr int kTextPlanOutOfBand = 1800;
constexpr int kTextPlanNotWidth = 1801;
constexpr int kTextPlanNotPower = 1802;
constexpr int kTextPlanChannelCount = 1803;
constexpr int kTextPlanNotId = 1804;
constexpr int kTextPlanNotDate = 1805;
constexpr int kTextPlanDuplicateNumber = 1806;
constexpr int kTextPlanDuplicateFrequency = 1807;
constexpr int kTextPlanOffRaster = 1808;
// What a check against a plan finds.
constexpr int kTextFindingNotInPlan = 1810;
constexpr int kTextFindingDuplex = 1811;
constexpr int kTextFindingWide = 1812;
constexpr int kTextFindingPower = 1813;
constexpr int kTextFindingReceiveOnly = 1814;
// What the list of plans says of them all.
constexpr int kTextPlansCaveat = 1815;
// New from Channel Plan and Check Against Plan.
constexpr int kTextPlanChoice = 1832;
constexpr int kTextPlanRegion = 1833;
constexpr int kTextPlanRule = 1834;
constexpr int kTextPlanDate = 1835;
constexpr int kTextCheckPlan = 1844;
// Program Many Radios on the page: its cables and its log.
constexpr int kTextFleetAddCable = 1845;
constexpr int kTextFleetDownloadLog = 1846;
constexpr int kTextFleetLogKept = 1847;
constexpr int kTextFleetNoCables = 1848;
constexpr int kTextFleetLogNotKept = 1849;
// The window's channel plan dialogs: New from Channel Plan, Check Against Plan.
constexpr int kTextNewFromPlanTitle = 1900;
constexpr int kTextCheckPlanTitle = 1901;
constexpr int kTextPlanColumn = 1902;
constexpr int kTextRegionColumn = 1903;
constexpr int kTextRuleColumn = 1904;
constexpr int kTextDateColumn = 1905;
constexpr int kTextPlanNumberColumn = 1906;
constexpr int kTextPlanNameColumn = 1907;
constexpr int kTextPlanMhzColumn = 1908;
constexpr int kTextPlanWidthColumn = 1909;
constexpr int kTextPlanPowerColumn = 1910;
constexpr int kTextPlanWidthKhz = 1911;
constexpr int kTextPlanPowerWatts = 1912;
constexpr int kTextPlanReceiveOnly = 1913;
constexpr int kTextPlanFirstChannel = 1914;
constexpr int kTextPlanToneChoice = 1915;
constexpr int kTextOpenPlanButton = 1916;
constexpr int kTextPlanFileFilter = 1917;
constexpr int kTextPlanFileNotPlan = 1918;
constexpr int kTextPlanFileUnreadable = 1919;
constexpr int kTextPlanFileTooLarge = 1920;
constexpr int kTextPlanNoFindings = 1921;
constexpr int kTextPlanFindingsAgainst = 1922;
constexpr int kTextFindingChannelColumn = 1923;
constexpr int kTextFindingColumn = 1924;
constexpr int kTextFindingsMarked = 1925;
// A link that holds no programming to open, and why.
constexpr int kTextLinkInvalid = 1940;
constexpr int kTextLinkNotOurs = 1941;
constexpr int kTextLinkTooLong = 1942;
constexpr int kTextLinkDamaged = 1943;
constexpr int kTextLinkOtherVersion = 1944;
// Sharing a programming as a link: File > Share..., File > Open Link... and
// Setup > Link Address..., and the code on the channel sheet.
constexpr int kTextShareTitle = 1960;
constexpr int kTextShareLinkLabel = 1961;
constexpr int kTextCopyLink = 1962;
constexpr int kTextSaveQrPng = 1963;
constexpr int kTextQrTooLong = 1964;
constexpr int kTextNoLinkAddress = 1965;
constexpr int kTextLinkCopied = 1966;
constexpr int kTextPngFilter = 1967;
constexpr int kTextQrNotSaved = 1968;
constexpr int kTextOpenLinkTitle = 1969;
constexpr int kTextOpenLinkLabel = 1970;
constexpr int kTextLinkAddressTitle = 1971;
constexpr int kTextLinkAddressLabel = 1972;
constexpr int kTextLinkAddressRefused = 1973;
constexpr int kTextScanToOpen = 1974;
constexpr int kTextQrSaved = 1975;
// The browser edition's status after a programming came from a link.
constexpr int kTextOpenedFromLink = 1990;
