// form_html.cpp: a window's controls written as absolutely placed elements in design pixels; the
// page scales the whole window to the screen.
#include "web/form_html.h"

#include <cstdio>

#include "design/colour_scheme.h"
#include "design/font_faces.h"
#include "design/readable_colour.h"

namespace torvelle {

namespace {

// A rectangle of no size fits its text.
std::string place(const design::Rect& r)
{
    // Each rule places an element by its top-left corner in design pixels. For example,
    // Rect{10,20,0,0} gives "left:10px;top:20px;width:auto;height:auto".
    std::string css = "left:" + std::to_string(r.left) + "px;top:" + std::to_string(r.top) + "px";
    // Only a positive width keeps the rectangle's size. A zero width leaves both dimensions to the
    // content, whatever the height holds.
    if (r.width > 0)
        return css + ";width:" + std::to_string(r.width) + "px;height:" + std::to_string(r.height) +
               "px";
    return css + ";width:auto;height:auto";
}

// No spaces are added, so selector "#A" and "color:red" give "#A{color:red}".
std::string rule(std::string_view selector, std::string_view declarations)
{
    return std::string(selector) + '{' + std::string(declarations) + '}';
}

std::string points(double value)
{
    char text[32];
    // "%g" drops trailing zeros and keeps six significant digits, so 10.0 gives "10" and 8.25
    // gives "8.25".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string htmlText(std::string_view text)
{
    std::string out;
    // Escapes the characters that would end text or a double-quoted attribute. Single quotes pass
    // through, which is why cssFont quotes faces with them.
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // A CR directly before an LF is dropped, so the LF alone is kept, and a lone CR becomes an
        // LF. For example, "a\r\nb" and "a\rb" both give "a\nb".
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                break;
            out += '\n';
            break;
        default: out += text[i];
        }
    }
    return out;
}

std::string cssFont(const design::Font& font, std::string_view windowFace)
{
    // A control's font with no face of its own takes the window's face.
    const std::string_view face = font.face.empty() ? windowFace : font.face;
    std::string css = font.bold ? "bold " : "";
    // Quoted with single quotes: the font is written inside style attributes.
    css += points(font.points) + "pt '" + std::string(face) + '\'';
    for (std::string_view standIn : design::standInsFor(face))
        css += ",'" + std::string(standIn) + '\'';
    return css + (design::isSerif(face) ? ",serif" : ",sans-serif");
}

std::string cssColour(design::Rgb colour)
{
    return "rgb(" + std::to_string(colour.red) + ',' + std::to_string(colour.green) + ',' +
           std::to_string(colour.blue) + ')';
}

FormHtml::FormHtml(const design::Window& window, std::string idPrefix)
    : window_(window), idPrefix_(std::move(idPrefix))
{}

std::string FormHtml::id(std::string_view name) const
{
    // With the prefix "Dialog-", control "Label2" gets the id "Dialog-Label2".
    return idPrefix_ + std::string(name);
}

std::string FormHtml::font(double points) const
{
    // Only the size may change: the face and boldness stay the window's. Zero or negative points
    // keeps the window's size.
    design::Font font = window_.font;
    if (points > 0)
        font.points = points;
    return cssFont(font, window_.font.face);
}

std::string FormHtml::controls(std::string_view container) const
{
    std::string html;
    // Children are matched by container name, and element() calls back here for picture boxes and
    // frames, so nesting follows the design's container names. Extra markup from inside always
    // comes after the designed children.
    for (const design::Control& control : window_.controls)
        if (control.container == container)
            html += element(control);
    if (const auto extra = inside.find(container); extra != inside.end())
        html += extra->second;
    return html;
}

std::string FormHtml::element(const design::Control& c) const
{
    // The attributes all kinds share. The markup from attributes is appended raw, unescaped.
    std::string open = "id=\"" + id(c.name) + '"';
    if (c.align == design::Align::Centre)
        open += " style=\"text-align:center\"";
    if (const auto extra = attributes.find(c.name); extra != attributes.end())
        open += ' ' + extra->second;
    // What a control is, said after it: a description of its own, as ARIA 1.2 makes one.
    std::string description;
    if (!c.description.empty()) {
        // The hidden span after the element carries the description under the id "<id>-role".
        open += " aria-describedby=\"" + id(c.name) + "-role\"";
        description =
            "<span hidden id=\"" + id(c.name) + "-role\">" + htmlText(c.description) + "</span>";
    }
    // Only the picture box, slider and progress bar use this aria-label.
    const std::string name =
        c.accessibleName.empty() ? "" : " aria-label=\"" + htmlText(c.accessibleName) + '"';
    // The board takes the keyboard at start, as on the desktop, but is no stop of Tab: a box of
    // pictures is no widget, and keys on it do nothing.
    const std::string focus = c.tabIndex < 0                       ? ""
                              : c.kind == design::Kind::PictureBox ? " tabindex=\"-1\""
                                                                   : " tabindex=\"0\"";
    // Each kind except Label returns its markup directly; Label breaks out of the switch to the
    // label code below.
    const std::string html = [&]() -> std::string {
        switch (c.kind) {
        case design::Kind::PictureBox:
            // The children sit in an inner div. The role, name and focus attributes come before
            // the shared ones.
            return R"(<div class="picture" role="group")" + name + focus + ' ' + open +
                   "><div class=\"inner\">" + controls(c.name) + "</div></div>";
        case design::Kind::GroupFrame:
            // The frame is labelled by its own caption span, "<id>-caption", which holds the
            // escaped design text.
            return R"(<div class="frame" role="group" aria-labelledby=")" + id(c.name) +
                   "-caption\" " + open + R"(><span class="frame-caption" id=")" + id(c.name) +
                   "-caption\">" + htmlText(c.text) + "</span>" + controls(c.name) + "</div>";
        case design::Kind::Slider: return "<input type=\"range\"" + name + ' ' + open + '>';
        case design::Kind::ProgressBar: return "<progress" + name + ' ' + open + "></progress>";
        case design::Kind::PushButton:
            return "<button type=\"button\" " + open + '>' + htmlText(c.text) + "</button>";
        case design::Kind::Image: return "<img alt=\"\" " + open + '>';
        case design::Kind::Label: break;
        }
        // A text from texts replaces the design's text; for example, the about dialog's version
        // line.
        const auto loaded = texts.find(c.name);
        const std::string_view text = loaded != texts.end() ? loaded->second : c.text;
        // The "fit" class pairs with place() writing auto sizes for a zero width. Only labels
        // honour visible.
        std::string kind = c.rect.width == 0 ? "label fit" : "label";
        if (c.transparent)
            kind += " transparent";
        return "<div class=\"" + kind + '"' + (c.visible ? "" : " hidden") + ' ' + open + '>' +
               htmlText(text) + "</div>";
    }();
    // The description span follows the closing tag, even for containers.
    return html + description;
}

std::string FormHtml::arrayLabel(const design::ControlArray& array, int index,
                                 std::string_view text) const
{
    // The id matches placeStyle's per-element rules: array "Label1" at index 3 gives "Label1-3".
    return R"(<div class="label" id=")" + id(array.name) + '-' + std::to_string(index) + "\">" +
           htmlText(text) + "</div>";
}

std::string FormHtml::placeStyle(std::string_view name, const design::Rect& rect) const
{
    // The first array with this name wins. Any other name gets a single rule for its own id.
    for (const design::ControlArray* array : arrays) {
        if (array->name != name)
            continue;
        // A copy, so the shared array is left unchanged. Moving first makes rectOf measure every
        // element from the new origin.
        design::ControlArray moved = *array;
        moved.first = rect;
        std::string css;
        // A count of zero or less writes no rules.
        for (int i = 0; i < array->count; ++i)
            css += rule('#' + id(name) + '-' + std::to_string(i), place(moved.rectOf(i)));
        return css;
    }
    return rule('#' + id(name), place(rect));
}

std::string FormHtml::arrangementStyle(const design::Arrangement& a) const
{
    // The window selector takes the window's name without the id prefix.
    const std::string window = '#' + std::string(window_.name);
    const auto box = [](const design::Rect& r) { return "position:absolute;" + place(r); };
    // The frame's border is outside the inner area both rectangles are given in.
    std::string css =
        rule(window, "width:" + std::to_string(a.innerWidth() + 2 * kFrameBorder) +
                         "px;height:" + std::to_string(a.innerHeight() + 2 * kFrameBorder) + "px") +
        rule(window + ">.caption", "height:" + std::to_string(a.captionHeight) + "px");
    design::Rect client = a.client;
    // The client and menu bar rectangles are shifted below the title bar. For example, a client
    // top of 20 under an 18-pixel caption gives top 38px.
    client.top += a.captionHeight;
    css += rule(window + ">.client", box(client) + ";font:" + font(a.points));
    // A zero-width menu bar writes no rule. The z-index stacks the bar over the client.
    if (a.menuBar.width > 0) {
        design::Rect bar = a.menuBar;
        bar.top += a.captionHeight;
        css += rule(window + ">.menubar", box(bar) + ";z-index:1");
    }
    for (const design::Placement& p : a.places)
        css += placeStyle(p.name, p.rect);
    return css;
}

std::string FormHtml::style() const
{
    // Light rules come first, and dark ones are gathered into a prefers-color-scheme:dark block at
    // the end, so they override the light rules on dark screens.
    std::string light;
    std::string dark;
    const std::string client = '#' + std::string(window_.name) + ">.client";
    light += rule(client, "width:" + std::to_string(window_.clientWidth) + "px;height:" +
                              std::to_string(window_.clientHeight) + "px;font:" + font());
    // In dark mode this fixed colour gives way to var(--ground) below.
    if (window_.ground == design::Ground::Fixed)
        light += client + "{background:" + cssColour(window_.fixedGround) + '}';
    for (const design::Control& c : window_.controls) {
        light += placeStyle(c.name, c.rect);
        if (c.font)
            light += rule('#' + id(c.name), "font:" + cssFont(*c.font, window_.font.face));
    }
    // Each array is placed at its own first rectangle, and a shared font goes in one grouped rule.
    // For example, a count of 3 gives "#L-0,#L-1,#L-2{font:...}".
    for (const design::ControlArray* array : arrays) {
        light += placeStyle(array->name, array->first);
        if (!array->font)
            continue;
        std::string elements;
        for (int i = 0; i < array->count; ++i)
            elements += (i > 0 ? ",#" : "#") + id(array->name) + '-' + std::to_string(i);
        light += rule(elements, "font:" + cssFont(*array->font, window_.font.face));
    }
    for (const design::Control& c : window_.controls) {
        if (!c.colour)
            continue;
        // Each colour is made readable against the ground it sits on: the fixed ground or the
        // light scheme's in light mode, and always the dark scheme's in dark mode, matching the
        // var(--ground) background.
        const design::Rgb ground = window_.ground == design::Ground::Fixed
                                       ? window_.fixedGround
                                       : design::kLightScheme.ground;
        light +=
            '#' + id(c.name) + "{color:" + cssColour(design::readableOn(*c.colour, ground)) + '}';
        dark += '#' + id(c.name) +
                "{color:" + cssColour(design::readableOn(*c.colour, design::kDarkScheme.ground)) +
                '}';
    }
    if (window_.ground == design::Ground::Fixed)
        dark += client + "{background:var(--ground)}";
    // The dark block is written even when it is empty.
    return light + "@media (prefers-color-scheme:dark){" + dark + '}';
}

} // namespace torvelle
