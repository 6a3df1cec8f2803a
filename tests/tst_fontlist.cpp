// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "vcl/platform/fontlist.h"

#include <QFontDatabase>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The sanitizers put an allocator of their own in place of malloc's arenas.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ALLOCATOR_REPLACED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ALLOCATOR_REPLACED 1
#endif
#endif
#ifndef ALLOCATOR_REPLACED
#define ALLOCATOR_REPLACED 0
#endif

class TestFontList : public QObject {
    Q_OBJECT
private slots:
    void theListIsReadWithoutAMallocArenaOfItsOwn();
};

namespace {

// The malloc arenas the process has, as the allocator reports them.
int arenas()
{
    char *text = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    if (!out)
        return -1;
    malloc_info(0, out);
    fclose(out);
    int count = 0;
    for (const char *at = text; (at = strstr(at, "<heap nr=")); ++at)
        ++count;
    free(text);
    return count;
}

} // namespace

void TestFontList::theListIsReadWithoutAMallocArenaOfItsOwn()
{
#if ALLOCATOR_REPLACED
    QSKIP("the sanitizer's allocator has no malloc arenas");
#endif
    // Its data lives as long as the program; an arena of its own would keep
    // its holes resident beside it.
    const int before = arenas();
    QVERIFY(before >= 1);
    vcl::beginFontList();
    vcl::endFontReading();
    QCOMPARE(arenas(), before);
    QVERIFY(!QFontDatabase::families().isEmpty());
}

BOOKLET_TEST_MAIN(TestFontList)
#include "tst_fontlist.moc"
