/*
 * Answers litehtml's callbacks for one page: it measures text and pictures for the layout and
 * later draws what the document asks for as quads and triangles. Sizes are exchanged in page
 * pixels, and the PageCanvas turns them into view rectangles; draw() passes it along as the hdc
 * and keeps it in _drawing for the clip calls, which get no hdc. Fonts, rasterized texts and
 * pictures stay here between draws. A picture counts as 0 by 0 until its response has come, and
 * _onPictureArrived then tells the owner.
 */
#include "engine/pages/src/PageContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/nodes/Director.h"
#include "engine/text/src/EmojiPictures.h"
#include "engine/network/HttpClient.h"
#include "engine/media/Image.h"
#include "engine/pages/src/PageFonts.h"
#include "engine/pages/src/PageRoot.h"
#include "engine/drawing/src/Quad.h"
#include "engine/drawing/Renderer.h"
#include "engine/network/UrlReference.h"

namespace engine {

namespace {

constexpr int kDefaultFontSize = 16;
// Pages come from outside: a style asking for a larger font gets this one (CSS pixels).
constexpr int kLargestFontSize = 256;
// Sides of the polygon that stands for a circle.
constexpr int kDiscSegments = 20;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int rounded(float value) { return static_cast<int>(std::lround(value)); }

// "tallowick:back", "https://…", "mailto:…": a scheme of its own, so nothing to resolve.
bool hasScheme(const std::string& reference) {
    const auto colon = reference.find(':');
    // A scheme starts with a letter, so "12:30" is an ordinary reference.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(reference[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(reference[i]);
        // A slash or question mark before the colon ends the matter: in "page?at=10:30" the colon
        // belongs to the query.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// A reference that cannot be read against the base is kept as it is (and so goes nowhere).
std::string resolveAgainst(const std::string& base, const std::string& reference) {
    if (hasScheme(reference) || base.empty()) return reference;
    return UrlReference::resolve(base, reference).value_or(reference);
}

// An empty text counts as blank too.
bool isBlank(const char* text) {
    for (; *text != '\0'; ++text)
        if (!std::isspace(static_cast<unsigned char>(*text))) return false;
    return true;
}

Color4B colorOf(litehtml::web_color color, uint8_t opacity) {
    // The product is worked out as an int before the cast, so it cannot wrap: an alpha of 128 at
    // opacity 128 gives 16384 / 255 = 64.
    return Color4B(color.red, color.green, color.blue, static_cast<uint8_t>(color.alpha * opacity / 255));
}

// One pixel of the window (or screenshot) in page pixels: the design area is stretched onto
// the frame, whatever the pictures' content scale.
float onScreenPixel(const PageCanvas& canvas) {
    const Director* director = Director::getInstance();
    const float pixelsPerUnit = director->getFrameSize().width / director->getVisibleSize().width;
    // A frame 1600 wide over 800 units has 2 pixels to the unit; at zoom 0.5 that is one page
    // pixel for each screen pixel. The lower bound keeps a frame of no width from causing a
    // division by zero.
    return 1 / (std::max(pixelsPerUnit, 0.01f) * canvas.zoom);
}

}  // namespace

// The content scale is read once, so all fonts of this page are opened and measured at the same
// one.
PageContainer::PageContainer(std::string pageUrl, LinkHandler onLink, std::function<void()> onPictureArrived)
    : _pageUrl(std::move(pageUrl)),
      _onLink(std::move(onLink)),
      _onPictureArrived(std::move(onPictureArrived)),
      _pixelsPerUnit(Director::getInstance()->getContentScaleFactor()) {}

PageContainer::~PageContainer() = default;

// In page pixels; the document sees these as its client area and in media queries.
void PageContainer::setViewport(int width, int height) {
    _viewportWidth = width;
    _viewportHeight = height;
}

std::string PageContainer::resolve(const std::string& reference) const {
    // A base address named by the page goes before the page's own.
    return resolveAgainst(_baseUrl.empty() ? _pageUrl : _baseUrl, reference);
}

void PageContainer::draw(litehtml::document& document, const PageCanvas& canvas, const litehtml::position& visible) {
    // Points at the caller's canvas and holds only during this call; outside it the clip callbacks
    // do nothing.
    _drawing = &canvas;
    _clipDepth = 0;
    document.draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &visible);
    // Clips the document left open are taken off here, or they would cut whatever is drawn after
    // the page.
    for (; _clipDepth > 0; --_clipDepth) canvas.renderer->popClip();
    _drawing = nullptr;
}

litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
    // Clamped before anything is derived from it, so the shaper, the metrics and the line
    // thickness agree.
    size = std::clamp(size, 1, kLargestFontSize);
    auto face = std::make_unique<PageFont>();
    face->file = PageFonts::fileFor(faceName ? faceName : "", weight, italic == litehtml::fontStyleItalic);
    // A handle of 0 means no font: text_width then gives 0 and draw_text draws nothing.
    if (face->file.empty()) return 0;
    // The shaper works in texture pixels and the metrics are divided back to page pixels: size 16
    // at 2 pixels to the unit opens the face at 32.
    face->shaper = TextShaper::open(face->file, std::max(1, rounded(size * _pixelsPerUnit)));
    if (!face->shaper) return 0;
    face->decoration = decoration;
    face->size = size;
    face->height = std::max(1, rounded(face->shaper->lineHeight() / _pixelsPerUnit));
    // Kept within the height, so that the descent reported below is not negative.
    face->ascent = std::clamp(rounded(face->shaper->baseline() / _pixelsPerUnit), 0, face->height);
    if (fm) {
        fm->height = face->height;
        fm->ascent = face->ascent;
        fm->descent = face->height - face->ascent;
        fm->x_height = std::max(1, size / 2);
        // Underlined links run on under the blanks between their words.
        fm->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    // The handle is the address of the PageFont itself. The font is held by pointer, so growing
    // the vector does not move it.
    _fonts.push_back(std::move(face));
    return reinterpret_cast<litehtml::uint_ptr>(_fonts.back().get());
}

void PageContainer::delete_font(litehtml::uint_ptr hFont) {
    const auto* face = reinterpret_cast<const PageFont*>(hFont);
    // Cached texts are keyed by the font's address, so they go with it; a later font at the same
    // address would otherwise find them.
    for (auto it = _texts.begin(); it != _texts.end();) it = it->first.first == face ? _texts.erase(it) : std::next(it);
    _fonts.erase(std::remove_if(_fonts.begin(), _fonts.end(), [face](const auto& f) { return f.get() == face; }),
                 _fonts.end());
}

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    if (hFont == 0 || text == nullptr) return 0;
    // Rounded to whole page pixels, as the layout counts in ints: 45 texture pixels at 2 to the
    // unit are 22.5 and give 23.
    return rounded(reinterpret_cast<const PageFont*>(hFont)->shaper->measure(text) / _pixelsPerUnit);
}

// Gives the rasterized picture of a text in a font, made on first use and kept until delete_font.
// Null means there is nothing to draw, and callers must expect it.
const PageContainer::DrawnText* PageContainer::drawnText(const PageFont& font, const std::string& text) {
    auto found = _texts.find({&font, text});
    if (found != _texts.end()) return &found->second;
    // A run too long to hold in one picture (a page's endless word) is left out.
    if (int64_t{font.shaper->measure(text)} * font.shaper->lineHeight() > Image::kMaxPixels) return nullptr;
    TextStyle style;
    style.fontFile = font.file;
    style.fontSize = static_cast<float>(font.size);
    style.pixelsPerUnit = _pixelsPerUnit;
    std::optional<RasterizedText> drawn = TextRasterizer::rasterize(text, style);
    if (!drawn) return nullptr;
    // Entered only once rasterizing has worked, so a failure leaves no empty entry and is tried
    // again at the next draw.
    DrawnText& entry = _texts[{&font, text}];
    entry.texture = Texture::create(std::move(drawn->image));
    entry.contentLeft = drawn->contentLeft;
    entry.contentTop = drawn->contentTop;
    entry.emoji = std::move(drawn->emoji);
    return &entry;
}

void PageContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
    if (hFont == 0 || text == nullptr) return;
    const PageCanvas& canvas = canvasOf(hdc);
    const auto& font = *reinterpret_cast<const PageFont*>(hFont);
    // Blanks need no picture, but they still get their lines below, so that an underline runs on
    // between words.
    const DrawnText* drawn = isBlank(text) ? nullptr : drawnText(font, text);
    if (drawn != nullptr) {
        // The picture may begin before the text does. With contentLeft 4 at 2 pixels to the unit
        // it is placed 2 page pixels to the left, and the text itself starts at pos.x.
        const float left = static_cast<float>(pos.x) - drawn->contentLeft / _pixelsPerUnit;
        const float top = static_cast<float>(pos.y) - drawn->contentTop / _pixelsPerUnit;
        const Texture& texture = *drawn->texture;
        drawPicture(canvas, texture,
                    canvas.toView(left, top, texture.getPixelsWide() / _pixelsPerUnit,
                                  texture.getPixelsHigh() / _pixelsPerUnit),
                    colorOf(color, canvas.opacity));
        // Emoji are pictures of their own over the text's picture; white leaves them their own
        // colours, and only the opacity applies.
        for (const PlacedEmoji& emoji : drawn->emoji) {
            if (Texture* picture = EmojiPictures::texture(emoji.picture, emoji.side)) {
                const float side = emoji.side / _pixelsPerUnit;
                drawPicture(canvas, *picture,
                            canvas.toView(left + emoji.left / _pixelsPerUnit, top + emoji.top / _pixelsPerUnit, side, side),
                            Color4B(255, 255, 255, canvas.opacity));
            }
        }
    }
    // Lines at least a pixel thick, so that they show on small screens too.
    const float thickness = std::max(font.size / 16.0f, onScreenPixel(canvas));
    // Takes the line's upper edge in page pixels and spans the whole width the layout gave the
    // text.
    const auto line = [&](float y) {
        fillRect(canvas, canvas.toView(static_cast<float>(pos.x), y, static_cast<float>(pos.width), thickness), color);
    };
    const float baseline = static_cast<float>(pos.y + font.ascent);
    // One thickness below the baseline: at size 32 with pos.y 100 and ascent 25, the thickness is
    // 2 and the line starts at 127, unless a screen pixel is thicker than 2.
    if (font.decoration & litehtml::font_decoration_underline) line(baseline + thickness);
    if (font.decoration & litehtml::font_decoration_linethrough) line(baseline - font.size * 0.3f);
    if (font.decoration & litehtml::font_decoration_overline) line(static_cast<float>(pos.y));
}

// 96 pixels and 72 points to the inch: 12 pt become 16 px.
int PageContainer::pt_to_px(int pt) const { return rounded(pt * 96.0f / 72.0f); }

int PageContainer::get_default_font_size() const { return kDefaultFontSize; }

const litehtml::tchar_t* PageContainer::get_default_font_name() const { return "sans-serif"; }

void PageContainer::fillRect(const PageCanvas& canvas, const litehtml::position& box, litehtml::web_color color) const {
    // Boxes without an area are dropped here; the overload for view rectangles does not check.
    if (box.width > 0 && box.height > 0) fillRect(canvas, canvas.toView(box), color);
}

void PageContainer::fillRect(const PageCanvas& canvas, const Rect& viewRect, litehtml::web_color color) const {
    // Elements without a background come with a fully transparent colour and need no draw call.
    if (color.alpha == 0) return;
    Vertex corners[4];
    Quad::build(corners, canvas.world, viewRect, Quad::TexCoords{}, colorOf(color, canvas.opacity));
    // colorOf leaves the colour channels unmultiplied by alpha, and the blend has to match that.
    canvas.renderer->drawQuad(nullptr, corners, BlendFunc::alphaNonPremultiplied());
}

void PageContainer::drawPicture(const PageCanvas& canvas, const Texture& texture, const litehtml::position& box) const {
    drawPicture(canvas, texture, canvas.toView(box), Color4B(255, 255, 255, canvas.opacity));
}

void PageContainer::drawPicture(const PageCanvas& canvas, const Texture& texture, const Rect& viewRect,
                                Color4B tint) const {
    Vertex corners[4];
    // Always the whole texture, stretched to the given rectangle.
    Quad::build(corners, canvas.world, viewRect, Quad::texCoords(texture, Rect(Vec2(), texture.getContentSizeInPixels())),
                tint);
    canvas.renderer->drawQuad(&texture, corners, BlendFunc::alphaNonPremultiplied());
}

void PageContainer::drawDisc(const PageCanvas& canvas, const litehtml::position& box, litehtml::web_color color,
                             bool ring) const {
    const Rect area = canvas.toView(box);
    // Half the shorter side, so the disc stays round and within its box.
    const float radius = std::min(area.size.width, area.size.height) / 2;
    // For a full disc the inner points all fall on the centre, and the second triangle of each
    // segment has no area.
    const float inner = ring ? radius * 0.6f : 0;
    const Vec2 centre(area.getMidX(), area.getMidY());
    const Color4B tint = colorOf(color, canvas.opacity);
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (int i = 0; i < kDiscSegments; ++i) {
        const float angle = 2 * static_cast<float>(M_PI) * i / kDiscSegments;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        vertices.push_back({canvas.world.apply(centre + direction * radius), Vec2(), tint});
        vertices.push_back({canvas.world.apply(centre + direction * inner), Vec2(), tint});
        // Each step adds an outer and then an inner point, so segment i owns the vertices 2i and
        // 2i + 1.
        const auto outerNow = static_cast<uint16_t>(2 * i), innerNow = static_cast<uint16_t>(2 * i + 1);
        // The remainder closes the circle: segment 19 joins its vertices 38 and 39 to 0 and 1.
        const auto outerNext = static_cast<uint16_t>(2 * ((i + 1) % kDiscSegments));
        const auto innerNext = static_cast<uint16_t>(outerNext + 1);
        indices.insert(indices.end(), {outerNow, outerNext, innerNow, innerNow, outerNext, innerNext});
    }
    canvas.renderer->drawTriangles(nullptr, vertices.data(), vertices.size(), indices.data(), indices.size(),
                                   BlendFunc::alphaNonPremultiplied());
}

void PageContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    const PageCanvas& canvas = canvasOf(hdc);
    if (!marker.image.empty()) {
        auto found = _pictures.find(pictureUrl(marker.image.c_str(), marker.baseurl));
        // A marker picture that has not arrived leaves its place empty; no disc is drawn in its
        // stead.
        if (found != _pictures.end() && found->second.texture) drawPicture(canvas, *found->second.texture, marker.pos);
        return;
    }
    switch (marker.marker_type) {
        case litehtml::list_style_type_none:
            return;
        case litehtml::list_style_type_circle:
            return drawDisc(canvas, marker.pos, marker.color, true);
        case litehtml::list_style_type_square:
            return fillRect(canvas, marker.pos, marker.color);
        // Number and letter styles also end up here as a filled disc.
        default:
            return drawDisc(canvas, marker.pos, marker.color, false);
    }
}

// Gives the key under which _pictures holds a picture. Loading, measuring and drawing all go
// through it and must pass the same src and base to meet at one entry.
std::string PageContainer::pictureUrl(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const {
    if (src == nullptr || *src == '\0') return "";
    // The base given may itself be relative, so it is resolved against the page first.
    if (baseurl != nullptr && *baseurl != '\0') return resolveAgainst(resolve(baseurl), src);
    return resolve(src);
}

void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    const std::string url = pictureUrl(src, baseurl);
    if (url.empty() || _pictures.count(url) != 0) return;
    // Entered before the request goes out, so a picture used many times is fetched once, and one
    // that fails is not asked for again.
    _pictures[url] = Picture{};
    // Other schemes keep their empty entry, which measures 0 by 0 and draws nothing.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
    // The response may come when this container is gone; the callback holds a weak reference to
    // find out.
    std::weak_ptr<bool> alive = _alive;
    HttpClient::getInstance()->send({url, "page-picture", [this, alive, url](HttpClient*, const HttpResponse& response) {
        // The alive test has to come before any use of `this`.
        if (alive.expired() || !response.succeeded || response.statusCode != 200) return;
        auto image = Image::decode(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size());
        if (!image) return;
        _pictures[url].texture = Texture::create(std::move(*image));
        // Called after the texture is stored, so a layout started from here already sees the
        // picture's size.
        if (_onPictureArrived) _onPictureArrived();
    }});
}

void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
    auto found = _pictures.find(pictureUrl(src, baseurl));
    // Unknown, still loading and failed pictures all take no room.
    if (found == _pictures.end() || !found->second.texture) {
        sz.width = sz.height = 0;
        return;
    }
    // One picture pixel is one page pixel, whatever the content scale.
    sz.width = found->second.texture->getPixelsWide();
    sz.height = found->second.texture->getPixelsHigh();
}

void PageContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    const PageCanvas& canvas = canvasOf(hdc);
    // The colour goes first, so that it shows through where the picture is transparent or missing.
    fillRect(canvas, bg.clip_box, bg.color);
    if (bg.image.empty()) return;
    auto found = _pictures.find(pictureUrl(bg.image.c_str(), bg.baseurl.c_str()));
    if (found == _pictures.end() || !found->second.texture) return;
    // The picture has a position and size of its own and may reach beyond the background's box.
    canvas.renderer->pushClip(canvas.world.apply(canvas.toView(bg.clip_box)));
    drawPicture(canvas, *found->second.texture,
                litehtml::position(bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height));
    canvas.renderer->popClip();
}

void PageContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& box, bool) {
    const PageCanvas& canvas = canvasOf(hdc);
    const float onePixel = onScreenPixel(canvas);
    const auto x = static_cast<float>(box.x), y = static_cast<float>(box.y);
    const auto w = static_cast<float>(box.width), h = static_cast<float>(box.height);
    // Each side at least a pixel wide, so that thin borders show on small screens too.
    auto side = [&](const litehtml::border& border, auto area) {
        // None and hidden are the lowest values of the style, so the comparison lets only visible
        // ones through. These are all drawn as solid bars.
        if (border.width > 0 && border.style > litehtml::border_style_hidden)
            fillRect(canvas, area(std::max(static_cast<float>(border.width), onePixel)), border.color);
    };
    side(borders.top, [&](float t) { return canvas.toView(x, y, w, t); });
    // Sides grow inwards from the box's edge: in a box at y 10 with height 30, a bottom border of
    // 2 starts at 38.
    side(borders.bottom, [&](float t) { return canvas.toView(x, y + h - t, w, t); });
    side(borders.left, [&](float t) { return canvas.toView(x, y, t, h); });
    side(borders.right, [&](float t) { return canvas.toView(x + w - t, y, t, h); });
}

void PageContainer::set_caption(const litehtml::tchar_t* caption) { _title = caption ? caption : ""; }

void PageContainer::set_base_url(const litehtml::tchar_t* base_url) {
    // Resolved once against the page's address, so later references find an absolute base. Null or
    // empty clears it, and resolve() goes back to the page's address.
    _baseUrl = base_url && *base_url ? resolveAgainst(_pageUrl, base_url) : "";
}

void PageContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void PageContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    // The handler gets the address already resolved; an empty one is dropped, as it would
    // otherwise be resolved against the base.
    if (url != nullptr && *url != '\0' && _onLink) _onLink(resolve(url));
}

void PageContainer::set_cursor(const litehtml::tchar_t*) {}

void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    if (text.empty()) return;
    // Changes single ASCII bytes only. Bytes from 0x80 up are parts of longer UTF-8 characters and
    // would be broken by a change of case.
    auto ascii = [](char c, int (*change)(int)) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 ? static_cast<char>(change(byte)) : c;
    };
    switch (tt) {
        case litehtml::text_transform_capitalize:
            text[0] = ascii(text[0], std::toupper);
            break;
        case litehtml::text_transform_uppercase:
            for (char& c : text) c = ascii(c, std::toupper);
            break;
        case litehtml::text_transform_lowercase:
            for (char& c : text) c = ascii(c, std::tolower);
            break;
        default:
            break;
    }
}

// Pages bring their styles inline; a linked stylesheet would need a fetch that layout cannot
// wait for, so it is left out.
void PageContainer::import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) {}

void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x,
                             bool valid_y) {
    // Without a drawing in progress there is no renderer to clip; del_clip makes the same test, so
    // the two stay paired.
    if (_drawing == nullptr) return;
    constexpr int kUnbounded = 1 << 20;
    litehtml::position box = pos;
    // An axis that is not valid must not clip, so it is given the span from -1048576 to 1048576
    // page pixels, which an int holds easily.
    if (!valid_x) box.x = -kUnbounded, box.width = 2 * kUnbounded;
    if (!valid_y) box.y = -kUnbounded, box.height = 2 * kUnbounded;
    _drawing->renderer->pushClip(_drawing->world.apply(_drawing->toView(box)));
    // Counts just the clips pushed here, which tells draw() how many to take off.
    ++_clipDepth;
}

void PageContainer::del_clip() {
    // With no clip of the page left, a pop would take one that belongs to whoever called draw().
    if (_drawing == nullptr || _clipDepth == 0) return;
    _drawing->renderer->popClip();
    --_clipDepth;
}

void PageContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, _viewportWidth, _viewportHeight);
}

std::shared_ptr<litehtml::element> PageContainer::create_element(const litehtml::tchar_t* tagName,
                                                                 const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>& document) {
    // Every other element is litehtml's own.
    if (std::strcmp(tagName, "html") == 0) return std::make_shared<PageRoot>(document);
    // Null tells litehtml to build the element itself.
    return nullptr;
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = _viewportWidth;
    media.height = media.device_height = _viewportHeight;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    // Dots per inch, the same 96 that pt_to_px reckons with.
    media.resolution = 96;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture = "";
}

}  // namespace engine
