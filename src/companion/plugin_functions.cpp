// plugin_functions.cpp: Trv4_GetPlgInfo, Trv4_SetPlgComment, Trv4_SetCorpAddList and Trv4_DrawSeiriken over the ticket plug-in reader.
#include "companion/Trv4Res.h"
#include "companion/text_arg.h"
#include "companion/ticket/plugin_cache.h"
#include "companion/ticket/ticket_render.h"
#include "common/fonts.h"

#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <mutex>

using companion::textArg;
using companion::ticket::loadPlugin;

// Each entry point turns its path into a plug-in through loadPlugin, then copies one part of it
// out: header numbers into a PlgInfo, remarks into a text box, company names into a combo box, or
// the whole ticket onto a painter. The plug-ins come from a shared cache, so repeated calls for an
// unchanged file parse nothing. A call returns 1 on success; with a null target or a plug-in that
// cannot be loaded it returns 0 and leaves the target as it was.
int32_t Trv4_GetPlgInfo(const char* path, PlgInfo* info)
{
    const auto plugin = info ? loadPlugin(textArg(path)) : nullptr;
    if (!plugin)
        return 0;
    using companion::ticket::TicketHeader;
    // Pairs a member of the report with the header member it is copied from; a further header
    // value needs its own row in kFields.
    struct Field {
        int32_t PlgInfo::*report;
        int TicketHeader::*header;
    };
    static constexpr Field kFields[] = {
        {&PlgInfo::Width, &TicketHeader::width},
        {&PlgInfo::Height, &TicketHeader::height},
        {&PlgInfo::CanDate, &TicketHeader::canDate},
        {&PlgInfo::CanTime, &TicketHeader::canTime},
        {&PlgInfo::CanRoute, &TicketHeader::canRoute},
        {&PlgInfo::CanStop, &TicketHeader::canStop},
        {&PlgInfo::CanBarcode, &TicketHeader::canBarcode},
        {&PlgInfo::BarcodeCount, &TicketHeader::barcodeCount},
        {&PlgInfo::MaxRoute, &TicketHeader::maxRoute},
        {&PlgInfo::BarcodeMode, &TicketHeader::barcodeMode},
        {&PlgInfo::StopFrom, &TicketHeader::stopFrom},
        {&PlgInfo::StopTo, &TicketHeader::stopTo},
        {&PlgInfo::CorpSwitch, &TicketHeader::corpSwitch},
    };
    for (const Field& f : kFields)
        info->*f.report = plugin->header.*f.header;
    return 1;
}

int32_t Trv4_SetPlgComment(const char* path, QPlainTextEdit* box)
{
    const auto plugin = box ? loadPlugin(textArg(path)) : nullptr;
    if (!plugin)
        return 0;
    box->setPlainText(plugin->remarks);
    return 1;
}

int32_t Trv4_SetCorpAddList(const char* path, QComboBox* list)
{
    const auto plugin = list ? loadPlugin(textArg(path)) : nullptr;
    if (!plugin)
        return 0;
    // Cleared only after the plug-in has loaded, so a failed call keeps the old entries. Names go
    // in by file order, so an item's index is the company's index in the plug-in.
    list->clear();
    for (const companion::ticket::Company& c : plugin->companies)
        list->addItem(c.name);
    return 1;
}

int32_t Trv4_DrawSeiriken(const char* path, QPainter* dc, const char* stopName, const char* date, const char* time,
                          int32_t route, int32_t ticketNo, int32_t stopPos, int32_t corpIndex)
{
    // The caller must have begun the painter already; it is neither begun nor ended here.
    const auto plugin = dc && dc->isActive() ? loadPlugin(textArg(path)) : nullptr;
    if (!plugin)
        return 0;
    // The MS font names a plug-in gives resolve even in a host that has not set them up.
    static std::once_flag fonts;
    std::call_once(fonts, tarvelo::registerFontSubstitutions);
    // ticketNo, stopPos and corpIndex travel as 16-bit numbers, so only -32768 to 32767 keep their
    // value.
    companion::ticket::drawTicket(*dc, *plugin,
                                  {textArg(stopName), textArg(date), textArg(time), route, int16_t(ticketNo),
                                   int16_t(stopPos), int16_t(corpIndex)});
    return 1;
}
