// The toolbar's icons: the window's own, drawn in SVG.
import applicationExit from '../../src/ui/icons/toolbar/application-exit.svg';
import documentNew from '../../src/ui/icons/toolbar/document-new.svg';
import documentOpen from '../../src/ui/icons/toolbar/document-open.svg';
import documentPrintPreview from '../../src/ui/icons/toolbar/document-print-preview.svg';
import documentPrint from '../../src/ui/icons/toolbar/document-print.svg';
import documentSaveAs from '../../src/ui/icons/toolbar/document-save-as.svg';
import documentSave from '../../src/ui/icons/toolbar/document-save.svg';
import editCopy from '../../src/ui/icons/toolbar/edit-copy.svg';
import editCut from '../../src/ui/icons/toolbar/edit-cut.svg';
import editPaste from '../../src/ui/icons/toolbar/edit-paste.svg';
import editRedo from '../../src/ui/icons/toolbar/edit-redo.svg';
import editUndo from '../../src/ui/icons/toolbar/edit-undo.svg';
import goDown from '../../src/ui/icons/toolbar/go-down.svg';
import goUp from '../../src/ui/icons/toolbar/go-up.svg';
import helpAbout from '../../src/ui/icons/toolbar/help-about.svg';

export const kToolbarIcons: Record<string, string> = {
  'application-exit': applicationExit,
  'document-new': documentNew,
  'document-open': documentOpen,
  'document-print-preview': documentPrintPreview,
  'document-print': documentPrint,
  'document-save-as': documentSaveAs,
  'document-save': documentSave,
  'edit-copy': editCopy,
  'edit-cut': editCut,
  'edit-paste': editPaste,
  'edit-redo': editRedo,
  'edit-undo': editUndo,
  'go-down': goDown,
  'go-up': goUp,
  'help-about': helpAbout,
};
