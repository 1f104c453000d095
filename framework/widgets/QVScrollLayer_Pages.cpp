/*
 * Divides the list into pages one window long and moves between them. resetPages works out how
 * many there are, getPageItems finds the items that belong to one, and the page turns made here go
 * through showPage, which picks an existing page, loads pictures if needed, moves the list and
 * reports the change. Pages are floats because a scroll position can lie between two of them.
 */
#include "framework/widgets/QVScrollLayer.h"

#include "engine/actions/Actions.h"
#include "framework/widgets/QVTrackBar.h"

#include <cmath>

namespace vellora {

namespace {

/// A remainder up to this share of the window makes no page of its own.
constexpr float kNegligiblePageShare = 0.05f;
constexpr float kPageTurnSeconds = 0.3f;

} // namespace

void QVScrollLayer::resetPages() {
    const float window = along(m_scrollRect.size());
    const float pages = window > 0 ? m_contentLength / window : 0;
    // Content of 1030 in a window of 500 makes 2.06 pages; the remainder of 0.06 exceeds the
    // share, so there are 3. At 1020 it is 0.04 and there are 2.
    m_pageCount = std::floor(pages) + (pages - std::floor(pages) > kNegligiblePageShare ? 1.0f : 0.0f);
    m_firstPageLoaded = false;
    m_currentPage = m_reportedPage = 0;
}

float QVScrollLayer::getCurrentPage() const {
    return pageMode ? m_currentPage : getPageFromPosition(along(getPosition()));
}

float QVScrollLayer::getPageFromPosition(float position) const {
    const float window = along(m_scrollRect.size());
    const float travelled = along(forwards(along(m_firstPagePosition) - position));
    const float page = window > 0 ? travelled / window : 0;
    // With no pages this yields -1; a position before the first page gives a negative number too.
    return page < m_pageCount ? page : m_pageCount - 1;
}

QVScrollLayer::PageItems QVScrollLayer::getPageItems(float page) const {
    const float window = along(m_scrollRect.size());
    const float pageStart = window * page;
    const float pageEnd = window * (page + 1) - 1;

    PageItems found;
    float withoutSpaces = 0;
    float withSpaces = 0;
    for (const QVScrollItem* item : m_items) {
        const float length = along(item->getSize()) * axisScale();
        ++found.last;
        withoutSpaces += length;
        // An item opens the page once more than half of it lies past the page's start. With items
        // of 100, no spaces and a window of 300, page 1 starts at 300: the sum of 400 at index 3
        // is the first to pass it by more than 50.
        if (found.first < 0 && withoutSpaces - pageStart > length / 2) {
            found.first = found.last;
            found.position = along(m_firstPagePosition - forwards(withSpaces));
        }
        // Added only now, so that the position above is the item's leading edge.
        withSpaces += length + m_itemSpace * axisScale();
        if (pageEnd <= withSpaces)
            break;
    }
    return found;
}

// With animation the list stops at its ends, without it wraps round: of 5 pages, page 5 becomes 4
// or 0, and page -1 becomes 0 or 4.
float QVScrollLayer::existingPage(float page) const {
    const float lastPage = m_pageCount - 1;
    if (page < 0)
        return m_pageScrollAni && m_pageCount > 0 ? 0 : lastPage;
    if (page >= m_pageCount)
        return m_pageScrollAni ? lastPage : 0;
    return page;
}

void QVScrollLayer::showPage(float page, bool loadTexture, bool animated) {
    // A callback below may release the list, whose members are still written afterwards.
    const Handle<Node> self = this;
    m_currentPage = existingPage(page);
    const PageItems items = getPageItems(m_currentPage);
    if (m_lazyLoad)
        lazyLoadPage(m_currentPage, loadTexture);

    const float position = items.first < 0 ? along(getPosition()) : items.position;
    if (animated && m_pageScrollAni) {
        runScrollAction(sineOut(scrollTo(kPageTurnSeconds, position)));
    } else {
        setPosition(withAlong(getPosition(), position));
        doEventScrollStoped(this);
    }
    if (m_currentPage != m_reportedPage)
        reportPageChange();
    m_firstPageLoaded = true;
    // Updated last, since reportPageChange passes the old value on.
    m_reportedPage = m_currentPage;
}

void QVScrollLayer::reportPageChange() {
    const int page = static_cast<int>(m_currentPage);
    if (m_trackBar)
        m_trackBar->setSelectIndex(page);
    if (const PageCallback callback = m_onPageChange)
        callback(this, page, static_cast<int>(m_reportedPage));
}

void QVScrollLayer::showLast(bool loadTexture, bool animated) {
    if (pageMode) {
        showPage(m_pageCount - 1, loadTexture, animated);
        return;
    }
    setPosition(getLastPagePosition());
    updateScrollPosition(0, 0);
}

void QVScrollLayer::showPageAndHideOther(float page) {
    showPage(page, m_lazyLoad, false);
    const PageItems shown = getPageItems(m_currentPage);
    for (int index = 0; index < getItemCount(); ++index) {
        if (index < shown.first || index > shown.last)
            getItem(index)->getContentNode()->setVisible(false);
    }
}

void QVScrollLayer::loadFirstPageOnce(bool loadTexture, bool animated) {
    if (!m_firstPageLoaded)
        showPage(m_currentPage, loadTexture, animated);
}

void QVScrollLayer::lazyLoadPage(float page, bool loadTexture) {
    const int first = getPageItems(page > 0 ? page - 1 : page).first;
    const int last = getPageItems(page < m_pageCount - 1 ? page + 1 : page).last;
    for (int index = 0; index < getItemCount(); ++index) {
        // The pages before and after count as near, so their items are already visible when a turn
        // starts.
        const bool isNear = index >= first && index <= last;
        if (isNear)
            getItem(index)->getContentBase()->loadSpriteTexture(loadTexture);
        getItem(index)->getContentNode()->setVisible(isNear);
    }
}

void QVScrollLayer::setIsPageScrollAni(bool animated) {
    m_pageScrollAni = animated;
    setMoveAble(animated);
}

void QVScrollLayer::setPageChangedTrackbar(QVTrackBar* bar) {
    m_trackBar = bar;
    if (!bar)
        return;
    // setCount selects the second dot, so the current page must be selected after it.
    bar->setCount(static_cast<int>(m_pageCount));
    bar->setSelectIndex(static_cast<int>(m_currentPage));
    bar->setVisible(m_pageCount > 1);
}

} // namespace vellora
