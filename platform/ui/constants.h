#pragma once
// The original language's constants for forms, keys and message boxes, with
// their original values (code compares and stores them as numbers).
#include <cstdint>

namespace ui {

// Message box buttons and icons (added together: vbYesNo + vbQuestion).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Message box answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Show styles.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Why a form unloads (QueryUnload's UnloadMode).
inline constexpr int vbFormControlMenu = 0;  // the window's close box or Alt+F4
inline constexpr int vbFormCode = 1;         // Unload called by code
inline constexpr int vbAppWindows = 2;
inline constexpr int vbAppTaskManager = 3;
inline constexpr int vbFormMDIForm = 4;
inline constexpr int vbFormOwner = 5;

// Key codes of KeyDown/KeyUp (KeyPress gets character codes: 13 Enter, 8 Backspace, 27 Escape).
inline constexpr int16_t vbKeyBack = 8;
inline constexpr int16_t vbKeyTab = 9;
inline constexpr int16_t vbKeyReturn = 13;
inline constexpr int16_t vbKeyShift = 16;
inline constexpr int16_t vbKeyControl = 17;
inline constexpr int16_t vbKeyMenu = 18;
inline constexpr int16_t vbKeyEscape = 27;
inline constexpr int16_t vbKeySpace = 32;
inline constexpr int16_t vbKeyPageUp = 33;
inline constexpr int16_t vbKeyPageDown = 34;
inline constexpr int16_t vbKeyEnd = 35;
inline constexpr int16_t vbKeyHome = 36;
inline constexpr int16_t vbKeyLeft = 37;
inline constexpr int16_t vbKeyUp = 38;
inline constexpr int16_t vbKeyRight = 39;
inline constexpr int16_t vbKeyDown = 40;
inline constexpr int16_t vbKeyInsert = 45;
inline constexpr int16_t vbKeyDelete = 46;
inline constexpr int16_t vbKey0 = 48;  // vbKey0..vbKey9 are 48..57
inline constexpr int16_t vbKeyA = 65;  // vbKeyA..vbKeyZ are 65..90
inline constexpr int16_t vbKeyNumpad0 = 96;
inline constexpr int16_t vbKeyMultiply = 106;
inline constexpr int16_t vbKeyAdd = 107;
inline constexpr int16_t vbKeySubtract = 109;
inline constexpr int16_t vbKeyDecimal = 110;
inline constexpr int16_t vbKeyDivide = 111;
inline constexpr int16_t vbKeyF1 = 112;  // vbKeyF1..vbKeyF12 are 112..123
inline constexpr int16_t vbKeyF2 = 113;
inline constexpr int16_t vbKeyF3 = 114;
inline constexpr int16_t vbKeyF4 = 115;
inline constexpr int16_t vbKeyF5 = 116;
inline constexpr int16_t vbKeyF6 = 117;
inline constexpr int16_t vbKeyF7 = 118;
inline constexpr int16_t vbKeyF8 = 119;
inline constexpr int16_t vbKeyF9 = 120;
inline constexpr int16_t vbKeyF10 = 121;
inline constexpr int16_t vbKeyF11 = 122;
inline constexpr int16_t vbKeyF12 = 123;

// Shift argument of KeyDown/KeyUp/MouseDown.
inline constexpr int16_t vbShiftMask = 1;
inline constexpr int16_t vbCtrlMask = 2;
inline constexpr int16_t vbAltMask = 4;

// Mouse buttons of MouseDown/MouseUp.
inline constexpr int16_t vbLeftButton = 1;
inline constexpr int16_t vbRightButton = 2;
inline constexpr int16_t vbMiddleButton = 4;

// MousePointer.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbSizeAll = 5;
inline constexpr int vbSizeNESW = 6;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeNWSE = 8;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbUpArrow = 10;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;
inline constexpr int vbArrowHourglass = 13;
inline constexpr int vbArrowQuestion = 14;

// Alignment of text boxes and labels.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// Check box Value.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// Combo box Style.
inline constexpr int vbComboDropdown = 0;   // editable text with a list
inline constexpr int vbComboSimple = 1;
inline constexpr int vbComboDropdownList = 2;  // choose from the list only

// Form BorderStyle.
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDialog = 3;
inline constexpr int vbFixedToolWindow = 4;
inline constexpr int vbSizableToolWindow = 5;

// Form WindowState.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// Form StartUpPosition.
inline constexpr int vbStartUpManual = 0;
inline constexpr int vbStartUpOwner = 1;
inline constexpr int vbStartUpScreen = 2;
inline constexpr int vbStartUpWindowsDefault = 3;

// Control Appearance / BorderStyle of text boxes, labels and pictures.
inline constexpr int vbFlat = 0;
inline constexpr int vb3D = 1;
inline constexpr int vbBSNoBorder = 0;  // BorderStyle of controls
inline constexpr int vbBSFixedSingle = 1;

}  // namespace ui
