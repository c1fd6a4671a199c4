// Trv4Res.h: the companion library's functions, the only way the program reaches them.
//
// How the calls travel between the program and the library:
// - Texts go in as NUL-terminated CP932 byte strings (const char*); nullptr reads as "".
// - Every text result is a QByteArray holding the CP932 bytes; its data() is NUL-terminated,
//   so it reads as the NUL-terminated byte string the program expects. Empty means cancelled.
// - An owner window is the QWidget* that owns the dialog (nullptr: no owner; the dialog then
//   centres on the screen instead of on its owner). Every dialog is application-modal.
// - 16-bit values by reference are int16_t*, the colour and custom colours int32_t*
//   (0x00BBGGRR, red in the low byte); every other result is int32_t.
// - The ticket plug-in functions take Qt objects where window handles and a device context
//   travel on Windows: the remarks box is a QPlainTextEdit*, the company list a QComboBox*,
//   and the device context an active QPainter* on a target the caller has sized to the
//   ticket's Width x Height in logical pixels. The library draws in logical pixels from
//   (0, 0) and never reads the target's size in device pixels, so a target with a device
//   pixel ratio above 1 is drawn sharp through the same call.
// - A plug-in is a text file the library reads and draws (docs/plugin-format.md); it is
//   never run. It is read once for each size and modification time of the file.
#pragma once

#include <QByteArray>
#include <cstdint>

class QComboBox;
class QPainter;
class QPlainTextEdit;
class QWidget;

#define TRV4RES_API __attribute__((visibility("default")))

// The date record the date picker fills, laid out as the Windows SYSTEMTIME record.
struct SYSTEMTIME {
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek; // 0 = Sunday .. 6 = Saturday
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16, "the date record is 16 bytes");

// Digit settings for one cell: ZeroMode 0..3, Shift 0..Keta-1, FillZero 0..Keta.
// Returns 1 when confirmed, with the choice written back; 0 leaves the three values untouched.
TRV4RES_API int32_t Call_dlg100(QWidget* owner, int16_t Keta, int16_t* ZeroMode, int16_t* Shift,
                                int16_t* FillZero);

// Shows a text whose lines end in CR LF in a modal information box; mode is 1. Returns 1.
TRV4RES_API int32_t Call_dlg110(QWidget* owner, int32_t mode, const char* text);

// Lets the user pick a date; fills wYear, wMonth, wDayOfWeek and wDay and returns 1.
// Returns 0 on cancel, leaving the record untouched.
TRV4RES_API int32_t Call_dlg111(QWidget* owner, SYSTEMTIME* st);

// Picks one existing file. filter holds description and pattern pairs, each ended by a NUL,
// the list ended by one more NUL ("Wave(*.wav)\0*.wav\0\0"); flags is 0.
TRV4RES_API QByteArray Trv3FileDlg(QWidget* owner, int32_t flags, const char* filter,
                                   const char* initialPath, const char* title);

// Picks one existing folder.
// Both pickers refuse, with a message, a path that CP932 cannot write or that would read back
// as another path, and ask again.
TRV4RES_API QByteArray Trv3FolderDlg(QWidget* owner, const char* title);

// Picks a colour, starting from *colour; CustColors points at 17 values, of which the picker
// shows and updates the first 16 (the 17th is kept as it is). Returns 1 when confirmed with
// *colour and CustColors updated, 0 on cancel with nothing written.
TRV4RES_API int32_t Trv3ChooseColor(QWidget* owner, int32_t* colour, int32_t* CustColors);

// The name of the running system, such as "Debian GNU/Linux 12 (bookworm)".
TRV4RES_API QByteArray GetOsInfo();

// The length of a CP932 text in bytes.
TRV4RES_API int32_t LenB_ASCII(const char* text);

// count bytes of text from the 1-based byte position start, never beyond the end. A start
// below 1 or beyond the end, or a count below 1, gives the empty text. A slice may cut a
// double-byte character in two; its bytes are returned as they are.
TRV4RES_API QByteArray MidB_ASCII(const char* text, int32_t start, int32_t count);

// What a ticket plug-in reports of itself: 14 consecutive 32-bit values, 56 bytes.
struct PlgInfo {
    int32_t Head;         // the caller's; the library leaves it
    int32_t Width;        // the ticket picture's size in pixels, 1..1000
    int32_t Height;
    int32_t CanDate;      // 1 = prints the date; likewise time, route number, stop name, barcodes
    int32_t CanTime;
    int32_t CanRoute;
    int32_t CanStop;
    int32_t CanBarcode;
    int32_t BarcodeCount;
    int32_t MaxRoute;     // routes 1..MaxRoute print their barcodes
    int32_t BarcodeMode;  // 1 = sequential stop numbers, otherwise route number plus direction flag
    int32_t StopFrom;     // stops StopFrom..StopTo print their barcodes
    int32_t StopTo;
    int32_t CorpSwitch;   // 1 or more = the company can be chosen
};
static_assert(sizeof(PlgInfo) == 56, "the plug-in report is 56 bytes");

// Each of these returns 0, and changes nothing, when path is empty or names no valid plug-in
// (unreadable, not the format, an unknown section, key or placeholder, a value out of range).

// Fills every field of *info but Head and returns 1.
TRV4RES_API int32_t Trv4_GetPlgInfo(const char* path, PlgInfo* info);

// Puts the plug-in's remarks into box and returns 1.
TRV4RES_API int32_t Trv4_SetPlgComment(const char* path, QPlainTextEdit* box);

// Replaces the items of list with the plug-in's company names, in the plug-in's order, and
// returns 1. The item at position i is the company that corpIndex i draws.
TRV4RES_API int32_t Trv4_SetCorpAddList(const char* path, QComboBox* list);

// Draws the ticket of one stop through dc (see above) and returns 1. date is "mm-dd-yyyy" or
// "yyyy/mm/dd" and time "hh:mm:ss"; either may be empty, and then prints nothing. ticketNo,
// stopPos and corpIndex are 16-bit values: only their low halves are read. A corpIndex that
// names no company (-1 when none is chosen) draws the first company. The barcodes are left
// out when the route is outside 1..MaxRoute or stopPos outside StopFrom..StopTo.
TRV4RES_API int32_t Trv4_DrawSeiriken(const char* path, QPainter* dc, const char* stopName, const char* date,
                                      const char* time, int32_t route, int32_t ticketNo, int32_t stopPos,
                                      int32_t corpIndex);
