#pragma once

#include <litehtml/litehtml.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/pages/src/PageCanvas.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/TextShaper.h"
#include "engine/drawing/Texture.h"

namespace engine {

class Renderer;

// Gives litehtml what it needs to lay out and draw a page with the engine's own means: text
// through the TextShaper and TextRasterizer (faces picked by PageFonts, with the fallback
// fonts and emoji pictures labels use), pictures fetched over the HttpClient and decoded
// by Image, drawing through the Renderer. Main thread only.
class PageContainer final : public litehtml::document_container {
public:
    using LinkHandler = std::function<void(const std::string& url)>;

    // `pageUrl` is what relative addresses in the page are resolved against. A followed link
    // arrives resolved at `onLink`; `onPictureArrived` runs when a picture of the page has
    // been fetched, so that the page can be laid out again.
    PageContainer(std::string pageUrl, LinkHandler onLink, std::function<void()> onPictureArrived);
    ~PageContainer();
    PageContainer(const PageContainer&) = delete;
    PageContainer& operator=(const PageContainer&) = delete;

    // The area the page is laid out in, CSS pixels.
    void setViewport(int width, int height);
    const std::string& title() const { return _title; }
    // An address of the page made absolute; one with a scheme of its own stays as it is.
    std::string resolve(const std::string& reference) const;
    // Draws the part of the document inside `visible` (page pixels).
    void draw(litehtml::document& document, const PageCanvas& canvas, const litehtml::position& visible);

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct PageFont {
        std::string file;
        std::optional<TextShaper> shaper;
        unsigned int decoration = 0;
        int ascent = 0;  // CSS pixels
        int height = 0;
        int size = 0;
    };
    struct Picture {
        RefPtr<Texture> texture;  // null until it has arrived (or when it never can)
    };

    // One run of text drawn: white glyphs to tint, and the emoji to draw over them untinted.
    struct DrawnText {
        RefPtr<Texture> texture;
        int contentLeft = 0;  // where the text's line box starts in the picture, pixels
        int contentTop = 0;
        std::vector<PlacedEmoji> emoji;
    };
    const DrawnText* drawnText(const PageFont& font, const std::string& text);
    std::string pictureUrl(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const;
    void fillRect(const PageCanvas& canvas, const litehtml::position& box, litehtml::web_color color) const;
    void fillRect(const PageCanvas& canvas, const Rect& viewRect, litehtml::web_color color) const;
    void drawPicture(const PageCanvas& canvas, const Texture& texture, const litehtml::position& box) const;
    void drawPicture(const PageCanvas& canvas, const Texture& texture, const Rect& viewRect, Color4B tint) const;
    void drawDisc(const PageCanvas& canvas, const litehtml::position& box, litehtml::web_color color, bool ring) const;
    static const PageCanvas& canvasOf(litehtml::uint_ptr hdc) { return *reinterpret_cast<const PageCanvas*>(hdc); }

    std::string _pageUrl;
    std::string _baseUrl;
    std::string _title;
    LinkHandler _onLink;
    std::function<void()> _onPictureArrived;
    float _pixelsPerUnit = 1;
    int _viewportWidth = 0;
    int _viewportHeight = 0;
    std::vector<std::unique_ptr<PageFont>> _fonts;
    std::map<std::pair<const PageFont*, std::string>, DrawnText> _texts;
    std::map<std::string, Picture> _pictures;
    const PageCanvas* _drawing = nullptr;  // during draw(), for the clips
    int _clipDepth = 0;
    // Tells picture completions still on their way that the container is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
