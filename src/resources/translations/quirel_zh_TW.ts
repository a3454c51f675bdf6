<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AnnotationDialogs</name>
    <message>
        <source>Bookmark</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Hilight</source>
        <translation>醒目提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>筆記</translation>
    </message>
    <message>
        <source>Bookmark name</source>
        <translation>書籤名稱</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Cannot open &quot;</source>
        <translation>無法開啟「</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>」。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>The file cannot be read: </source>
        <translation>無法讀取檔案：</translation>
    </message>
    <message>
        <source>It is a folder, not a book.</source>
        <translation>這是資料夾，不是書籍。</translation>
    </message>
    <message>
        <source>Quirel does not read this type of file.</source>
        <translation>Quirel 無法閱讀這種類型的檔案。</translation>
    </message>
    <message>
        <source>The file is damaged, or it is not the kind of book its name says.</source>
        <translation>檔案已損毀，或不是其名稱所表示的書籍類型。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近開啟(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>清除選單(&amp;C)</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>開啟書籍</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>書籍</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字元數</translation>
    </message>
    <message>
        <source>Book Information</source>
        <translation>書籍資訊</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Place in the book: %1%</source>
        <translation>在書中的位置：%1%</translation>
    </message>
    <message>
        <source>Pages %1–%2 of %3</source>
        <translation>第 %1–%2 頁，共 %3 頁</translation>
    </message>
    <message>
        <source>Chapters read with repairs</source>
        <translation>經修復讀取的章節</translation>
    </message>
    <message>
        <source>The book and its bookmarks and notes go to the Trash, from where they can be restored.</source>
        <translation>本書及其書籤和筆記將移到垃圾桶，可從那裡還原。</translation>
    </message>
    <message>
        <source>The book could not be moved to the Trash. Nothing was deleted.</source>
        <translation>無法將本書移到垃圾桶。沒有刪除任何內容。</translation>
    </message>
</context>
<context>
    <name>FindDialogs</name>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Downwards</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Upwards</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finding Collections</source>
        <translation>全部尋找</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>尋找目標(&amp;N)：</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go To</source>
        <translation>跳至</translation>
    </message>
    <message>
        <source>% of page:</source>
        <translation>位置（%）：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>跳至</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Word Files (*.psw)</source>
        <translation>Word 檔案 (*.psw)</translation>
    </message>
    <message>
        <source>Notes Files (*.pwi)</source>
        <translation>筆記檔案 (*.pwi)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Select Book</source>
        <translation>選擇書籍</translation>
    </message>
    <message>
        <source>Import Word and Note Files...</source>
        <translation>匯入 Word 與筆記檔案...</translation>
    </message>
    <message>
        <source>Last Link</source>
        <translation>上一層連結</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後一頁</translation>
    </message>
    <message>
        <source>Bookmark Management...</source>
        <translation>管理書籤...</translation>
    </message>
    <message>
        <source>Hilight Management...</source>
        <translation>管理醒目提示...</translation>
    </message>
    <message>
        <source>Note Management...</source>
        <translation>管理筆記...</translation>
    </message>
    <message>
        <source>Add Bookmark...</source>
        <translation>新增書籤...</translation>
    </message>
    <message>
        <source>Move To Bookmark...</source>
        <translation>移至書籤...</translation>
    </message>
    <message>
        <source>Finding Collections...</source>
        <translation>全部尋找...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>尋找...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>尋找下一個</translation>
    </message>
    <message>
        <source>Book Information</source>
        <translation>書籍資訊</translation>
    </message>
    <message>
        <source>Delete This Book...</source>
        <translation>刪除這本書...</translation>
    </message>
    <message>
        <source>Delete Temp. Unzip File...</source>
        <translation>刪除暫存解壓縮檔案...</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>About Quirel</source>
        <translation>關於 Quirel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Delete this Book...</source>
        <translation>刪除這本書...</translation>
    </message>
    <message>
        <source>Add Hilight</source>
        <translation>新增醒目提示</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>新增筆記...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>查字典</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete this Note</source>
        <translation>刪除這則筆記</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>目錄...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>縮小文字</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>捲軸</translation>
    </message>
    <message>
        <source>Click for Page Flip</source>
        <translation>點按翻頁</translation>
    </message>
    <message>
        <source>Auto Scroll</source>
        <translation>自動捲動</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>前往(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>書籤(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next Sentence</source>
        <translation>下一句</translation>
    </message>
    <message>
        <source>Previous Sentence</source>
        <translation>上一句</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>朗讀</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>This book is damaged: </source>
        <translation>這本書已損毀：</translation>
    </message>
    <message>
        <source> text records could be read.</source>
        <translation> 個文字記錄可以讀取。</translation>
    </message>
    <message>
        <source>The book was changed on disk since it was opened, and is opened again: </source>
        <translation>這本書開啟後已在磁碟上被修改，現在重新開啟：</translation>
    </message>
    <message>
        <source>This book takes </source>
        <translation>這本書解壓縮後佔用 </translation>
    </message>
    <message>
        <source> MB unpacked, more than the free space of </source>
        <translation> MB，超過以下位置的可用空間：</translation>
    </message>
    <message>
        <source> MB unpacked. Unpack it?</source>
        <translation> MB。要解壓縮嗎？</translation>
    </message>
    <message>
        <source>Cannot create the folder for unzipped books </source>
        <translation>無法建立解壓縮書籍的資料夾 </translation>
    </message>
    <message>
        <source>Cannot save the settings in </source>
        <translation>無法將設定儲存至 </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Coopy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>上一則</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一則</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Zip File</source>
        <translation>Zip 檔案</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>檔案關聯</translation>
    </message>
    <message>
        <source>Encode:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>字型大小：</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>Line Space:</source>
        <translation>行距：</translation>
    </message>
    <message>
        <source>Char Space:</source>
        <translation>字距：</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>文字色彩：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>No Line Feed</source>
        <translation>不換行</translation>
    </message>
    <message>
        <source>Use HTML File</source>
        <translation>使用 HTML 檔案</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>顯示標題</translation>
    </message>
    <message>
        <source>Using QRM File (Store Data)</source>
        <translation>使用 QRM 檔案（儲存資料）</translation>
    </message>
    <message>
        <source>Use Action key back to last link.</source>
        <translation>使用確認鍵返回上一層連結。</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Use &lt;Font Color&gt;</source>
        <translation>使用 &lt;Font Color&gt; 色彩</translation>
    </message>
    <message>
        <source>Smart Line Feed</source>
        <translation>智慧換行</translation>
    </message>
    <message>
        <source>Automatic Scroll(0.1 Sec):</source>
        <translation>自動捲動（0.1 秒）：</translation>
    </message>
    <message>
        <source>Hyper Link Color:</source>
        <translation>超連結色彩：</translation>
    </message>
    <message>
        <source>Name Tag Color:</source>
        <translation>名稱標籤色彩：</translation>
    </message>
    <message>
        <source>Hilight Color:</source>
        <translation>醒目提示色彩：</translation>
    </message>
    <message>
        <source>Zip File Encode:</source>
        <translation>Zip 檔案編碼：</translation>
    </message>
    <message>
        <source>Auto Delete After Reading</source>
        <translation>閱讀後自動刪除</translation>
    </message>
    <message>
        <source>Delete QRM File</source>
        <translation>刪除 QRM 檔案</translation>
    </message>
    <message>
        <source>Unzip Folder</source>
        <translation>解壓縮資料夾</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Palm prc,pdb</source>
        <translation>Palm prc,pdb</translation>
    </message>
    <message>
        <source>txt</source>
        <translation>txt</translation>
    </message>
    <message>
        <source>htm,html</source>
        <translation>htm,html</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>介面語言：</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系統語言</translation>
    </message>
    <message>
        <source>Takes effect the next time Quirel starts.</source>
        <translation>下次啟動 Quirel 時生效。</translation>
    </message>
    <message>
        <source>Line-breaking rules</source>
        <translation>避頭尾規則</translation>
    </message>
    <message>
        <source>Show Ruby Readings</source>
        <translation>顯示注音</translation>
    </message>
    <message>
        <source>epub</source>
        <translation>epub</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>字典：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Dictionary Program</source>
        <translation>字典程式</translation>
    </message>
    <message>
        <source>Hyphenation</source>
        <translation>斷字</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Vertical writing</source>
        <translation>直排</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>頁邊距：</translation>
    </message>
    <message>
        <source> em</source>
        <translation> 字寬</translation>
    </message>
    <message>
        <source>Longest line:</source>
        <translation>最長行：</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> 個字元</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>整頁寬度</translation>
    </message>
    <message>
        <source>%1 ideographs in Chinese, Japanese and Korean books</source>
        <translation>中文、日文和韓文書為 %1 個漢字</translation>
    </message>
    <message>
        <source>Two pages side by side in a wide window</source>
        <translation>寬視窗中並排顯示兩頁</translation>
    </message>
    <message>
        <source>The same page for text and packaged books</source>
        <translation>文字書和封裝書也使用此頁面</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech engine, and none is installed.

Install the Debian packages qt6-speech-speechd-plugin, speech-dispatcher and speech-dispatcher-espeak-ng, then start Quirel again.</source>
        <translation>朗讀需要語音引擎，但尚未安裝。

請安裝 Debian 套件 qt6-speech-speechd-plugin、speech-dispatcher 和 speech-dispatcher-espeak-ng，然後重新啟動 Quirel。</translation>
    </message>
    <message>
        <source>No installed voice reads %1.

Install the Debian package speech-dispatcher-espeak-ng (espeak-ng&apos;s voices for Chinese, Japanese, English and many more) or another voice of speech-dispatcher.</source>
        <translation>沒有已安裝的語音能朗讀%1。

請安裝 Debian 套件 speech-dispatcher-espeak-ng（espeak-ng 的中文、日語、英語等多種語言的語音）或 speech-dispatcher 的其他語音。</translation>
    </message>
    <message>
        <source>The speech engine stopped reading: %1</source>
        <translation>語音引擎停止了朗讀：%1</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>朗讀</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>語速</translation>
    </message>
    <message>
        <source>The engine&apos;s choice</source>
        <translation>引擎預設</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>其他語言</translation>
    </message>
    <message>
        <source>No speech engine is installed.</source>
        <translation>未安裝語音引擎。</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Quirel</source>
        <translation>Quirel</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>壓縮率</translation>
    </message>
    <message>
        <source>Delete this Book?</source>
        <translation>要刪除這本書嗎？</translation>
    </message>
    <message>
        <source>Zip File Error!</source>
        <translation>Zip 檔案錯誤！</translation>
    </message>
    <message>
        <source>This is not a Palm document file!</source>
        <translation>這不是 Palm 文件檔！</translation>
    </message>
    <message>
        <source>Not Enough Memory!</source>
        <translation>記憶體不足！</translation>
    </message>
    <message>
        <source>Chinese (Big 5),Chinese (GB),Unicode,Japanese(Shift-JIS),Japanese(EUC),Unicode (UTF-8)</source>
        <translation>繁體中文 (Big5),簡體中文 (GB),Unicode,日文 (Shift-JIS),日文 (EUC),Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Small,Normal,Large,Super Large,8 pt,9 pt,10 pt,11 pt,12 pt,14 pt,16 pt,18 pt,20 pt,22 pt,24 pt</source>
        <translation>小,標準,大,特大,8 點,9 點,10 點,11 點,12 點,14 點,16 點,18 點,20 點,22 點,24 點</translation>
    </message>
    <message>
        <source>Delete All Temporary Unzip Files?</source>
        <translation>要刪除所有暫存解壓縮檔案嗎？</translation>
    </message>
    <message>
        <source>Delete All Hilight?</source>
        <translation>要刪除全部醒目提示嗎？</translation>
    </message>
    <message>
        <source>Delete This Hilight?</source>
        <translation>要刪除這個醒目提示嗎？</translation>
    </message>
    <message>
        <source>Delete This Bookmark?</source>
        <translation>要刪除這個書籤嗎？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>This is not a Quirel File!</source>
        <translation>這不是 Quirel 檔案！</translation>
    </message>
    <message>
        <source>Link not found!</source>
        <translation>找不到連結！</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版者</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>書名</translation>
    </message>
    <message>
        <source>Date Published</source>
        <translation>出版日期</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>製作者</translation>
    </message>
    <message>
        <source>Date Produced</source>
        <translation>製作日期</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>所有資料夾</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>找不到！</translation>
    </message>
    <message>
        <source>Delete This Note?</source>
        <translation>要刪除這則筆記嗎？</translation>
    </message>
    <message>
        <source>Enabling This Function by Opening &quot;Using QRM File&quot;</source>
        <translation>請先開啟「使用 QRM 檔案」以啟用此功能</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Doc File</source>
        <translation>Doc 檔案</translation>
    </message>
    <message>
        <source>Cannot save notes and bookmarks: </source>
        <translation>無法儲存筆記與書籤：</translation>
    </message>
    <message>
        <source>This book is protected (DRM) and cannot be read.</source>
        <translation>這本書受 DRM 保護，無法閱讀。</translation>
    </message>
    <message>
        <source>This is not an EPUB book that can be read: its container or package document is missing or damaged.</source>
        <translation>這不是可閱讀的 EPUB 書籍：其容器或套件文件遺失或已損毀。</translation>
    </message>
    <message>
        <source>This EPUB book has no chapter that can be read.</source>
        <translation>這本 EPUB 書籍沒有可閱讀的章節。</translation>
    </message>
    <message>
        <source>[This chapter cannot be read.]</source>
        <translation>[無法閱讀這個章節。]</translation>
    </message>
    <message>
        <source>Open this address in the web browser?</source>
        <translation>要在網頁瀏覽器中開啟這個網址嗎？</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>This book has no table of contents.</source>
        <translation>這本書沒有目錄。</translation>
    </message>
    <message>
        <source>Ch. %1</source>
        <translation>第 %1 章</translation>
    </message>
    <message>
        <source>This MOBI or AZW3 book cannot be read: it is damaged.</source>
        <translation>無法閱讀這本 MOBI 或 AZW3 書籍：檔案已損毀。</translation>
    </message>
    <message>
        <source>This FictionBook cannot be read: it is damaged or holds no text.</source>
        <translation>無法閱讀這本 FictionBook 書籍：檔案已損毀或沒有文字。</translation>
    </message>
    <message>
        <source>[This chapter is too large to be shown: it holds more than a million tags.]</source>
        <translation>[本章過大，無法顯示：其中的標記超過一百萬個。]</translation>
    </message>
    <message>
        <source>Find Next,Bookmark,Full Screen,Last Link,Prev Page,Pages,Next Page,Auto Scroll,Click for Page Flip,Scroll Bar,Contents,Read Aloud</source>
        <translation>尋找下一個,書籤,全螢幕,上一層連結,上一頁,頁碼,下一頁,自動捲動,點按翻頁,捲軸,目錄,朗讀</translation>
    </message>
</context>
<context>
    <name>app::BookList</name>
    <message>
        <source>Choose another folder</source>
        <translation>選擇其他資料夾</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>刪除...</translation>
    </message>
    <message>
        <source>No books here yet. Open one with File, Open..., drop a book on this window, or choose the folder that holds your books above.</source>
        <translation>這裡還沒有書。用「檔案」的「開啟...」打開一本書，把書拖放到這個視窗上，或者在上面選擇存放書的資料夾。</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>資料夾(&amp;O)：</translation>
    </message>
</context>
</TS>
