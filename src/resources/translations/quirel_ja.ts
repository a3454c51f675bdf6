<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AnnotationDialogs</name>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>To</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hilight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Bookmark name</source>
        <translation>ブックマーク名</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Cannot open &quot;</source>
        <translation>「</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>」を開けません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The file cannot be read: </source>
        <translation>ファイルを読み込めません: </translation>
    </message>
    <message>
        <source>It is a folder, not a book.</source>
        <translation>これは本ではなくフォルダーです。</translation>
    </message>
    <message>
        <source>Quirel does not read this type of file.</source>
        <translation>Quirel はこの種類のファイルを読めません。</translation>
    </message>
    <message>
        <source>The file is damaged, or it is not the kind of book its name says.</source>
        <translation>ファイルが壊れているか、名前が示す種類の本ではありません。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>メニューをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>本を開く</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>本</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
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
        <translation>パス</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>文字数</translation>
    </message>
    <message>
        <source>Book Information</source>
        <translation>本の情報</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Place in the book: %1%</source>
        <translation>本の中の位置: %1%</translation>
    </message>
    <message>
        <source>Pages %1–%2 of %3</source>
        <translation>%1–%2 / %3 ページ</translation>
    </message>
    <message>
        <source>Chapters read with repairs</source>
        <translation>修復して読んだ章</translation>
    </message>
    <message>
        <source>The book and its bookmarks and notes go to the Trash, from where they can be restored.</source>
        <translation>本としおり・メモはごみ箱に移され、そこから元に戻せます。</translation>
    </message>
    <message>
        <source>The book could not be moved to the Trash. Nothing was deleted.</source>
        <translation>本をごみ箱に移せませんでした。何も削除されていません。</translation>
    </message>
</context>
<context>
    <name>FindDialogs</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Downwards</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Upwards</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Finding Collections</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>検索する文字列(&amp;N):</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go To</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>% of page:</source>
        <translation>位置（%）：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Word Files (*.psw)</source>
        <translation>Word ファイル (*.psw)</translation>
    </message>
    <message>
        <source>Notes Files (*.pwi)</source>
        <translation>メモファイル (*.pwi)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Select Book</source>
        <translation>本を選択</translation>
    </message>
    <message>
        <source>Import Word and Note Files...</source>
        <translation>Word とメモのファイルをインポート...</translation>
    </message>
    <message>
        <source>Last Link</source>
        <translation>前のリンク</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>元の位置に戻る</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Bookmark Management...</source>
        <translation>ブックマークの管理...</translation>
    </message>
    <message>
        <source>Hilight Management...</source>
        <translation>ハイライトの管理...</translation>
    </message>
    <message>
        <source>Note Management...</source>
        <translation>メモの管理...</translation>
    </message>
    <message>
        <source>Add Bookmark...</source>
        <translation>ブックマークを追加...</translation>
    </message>
    <message>
        <source>Move To Bookmark...</source>
        <translation>ブックマークへ移動...</translation>
    </message>
    <message>
        <source>Finding Collections...</source>
        <translation>すべて検索...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Book Information</source>
        <translation>本の情報</translation>
    </message>
    <message>
        <source>Delete This Book...</source>
        <translation>この本を削除...</translation>
    </message>
    <message>
        <source>Delete Temp. Unzip File...</source>
        <translation>一時展開ファイルを削除...</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>About Quirel</source>
        <translation>Quirel について</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Delete this Book...</source>
        <translation>この本を削除...</translation>
    </message>
    <message>
        <source>Add Hilight</source>
        <translation>ハイライトを追加</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>メモを追加...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>辞書で調べる</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete this Note</source>
        <translation>このメモを削除</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>目次...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>文字を大きく</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>文字を小さく</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>スクロールバー</translation>
    </message>
    <message>
        <source>Click for Page Flip</source>
        <translation>クリックでページをめくる</translation>
    </message>
    <message>
        <source>Auto Scroll</source>
        <translation>自動スクロール</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>ブックマーク(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next Sentence</source>
        <translation>次の文</translation>
    </message>
    <message>
        <source>Previous Sentence</source>
        <translation>前の文</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>読み上げ</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>This book is damaged: </source>
        <translation>この本は壊れています: </translation>
    </message>
    <message>
        <source> text records could be read.</source>
        <translation> のテキストレコードを読み込めました。</translation>
    </message>
    <message>
        <source>The book was changed on disk since it was opened, and is opened again: </source>
        <translation>開いた後にディスク上の本が変更されたため、開き直します: </translation>
    </message>
    <message>
        <source>This book takes </source>
        <translation>この本は展開すると </translation>
    </message>
    <message>
        <source> MB unpacked, more than the free space of </source>
        <translation> MB になり、次の場所の空き容量を超えます: </translation>
    </message>
    <message>
        <source> MB unpacked. Unpack it?</source>
        <translation> MB になります。展開しますか？</translation>
    </message>
    <message>
        <source>Cannot create the folder for unzipped books </source>
        <translation>展開した本のフォルダーを作成できません: </translation>
    </message>
    <message>
        <source>Cannot save the settings in </source>
        <translation>設定を保存できません: </translation>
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
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Coopy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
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
        <translation>詳細</translation>
    </message>
    <message>
        <source>Zip File</source>
        <translation>Zip ファイル</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>ファイルの関連付け</translation>
    </message>
    <message>
        <source>Encode:</source>
        <translation>エンコード：</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>フォントサイズ：</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>フォント：</translation>
    </message>
    <message>
        <source>Line Space:</source>
        <translation>行間：</translation>
    </message>
    <message>
        <source>Char Space:</source>
        <translation>文字間隔：</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>文字色：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>No Line Feed</source>
        <translation>改行しない</translation>
    </message>
    <message>
        <source>Use HTML File</source>
        <translation>HTML ファイルを使う</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトルを表示</translation>
    </message>
    <message>
        <source>Using QRM File (Store Data)</source>
        <translation>QRM ファイルを使う（データを保存）</translation>
    </message>
    <message>
        <source>Use Action key back to last link.</source>
        <translation>決定キーで前のリンクに戻る。</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Use &lt;Font Color&gt;</source>
        <translation>&lt;Font Color&gt; の色を使う</translation>
    </message>
    <message>
        <source>Smart Line Feed</source>
        <translation>スマート改行</translation>
    </message>
    <message>
        <source>Automatic Scroll(0.1 Sec):</source>
        <translation>自動スクロール（0.1 秒）：</translation>
    </message>
    <message>
        <source>Hyper Link Color:</source>
        <translation>リンクの色：</translation>
    </message>
    <message>
        <source>Name Tag Color:</source>
        <translation>名前タグの色：</translation>
    </message>
    <message>
        <source>Hilight Color:</source>
        <translation>ハイライトの色：</translation>
    </message>
    <message>
        <source>Zip File Encode:</source>
        <translation>Zip ファイルのエンコード：</translation>
    </message>
    <message>
        <source>Auto Delete After Reading</source>
        <translation>読み終えたら自動的に削除</translation>
    </message>
    <message>
        <source>Delete QRM File</source>
        <translation>QRM ファイルを削除</translation>
    </message>
    <message>
        <source>Unzip Folder</source>
        <translation>展開先フォルダー</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>表示言語：</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Takes effect the next time Quirel starts.</source>
        <translation>次に Quirel を起動したときに反映されます。</translation>
    </message>
    <message>
        <source>Line-breaking rules</source>
        <translation>禁則処理</translation>
    </message>
    <message>
        <source>Show Ruby Readings</source>
        <translation>ルビを表示</translation>
    </message>
    <message>
        <source>epub</source>
        <translation>epub</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>辞書：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Dictionary Program</source>
        <translation>辞書プログラム</translation>
    </message>
    <message>
        <source>Hyphenation</source>
        <translation>ハイフネーション</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦長</translation>
    </message>
    <message>
        <source>Vertical writing</source>
        <translation>縦書き</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横長</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>余白：</translation>
    </message>
    <message>
        <source> em</source>
        <translation> 字</translation>
    </message>
    <message>
        <source>Longest line:</source>
        <translation>1 行の最大長：</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> 文字</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>ページ幅いっぱい</translation>
    </message>
    <message>
        <source>%1 ideographs in Chinese, Japanese and Korean books</source>
        <translation>中国語・日本語・韓国語の本では %1 字</translation>
    </message>
    <message>
        <source>Two pages side by side in a wide window</source>
        <translation>横長のウィンドウでは 2 ページを並べて表示</translation>
    </message>
    <message>
        <source>The same page for text and packaged books</source>
        <translation>テキストとパッケージの本にも同じページを使う</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech engine, and none is installed.

Install the Debian packages qt6-speech-speechd-plugin, speech-dispatcher and speech-dispatcher-espeak-ng, then start Quirel again.</source>
        <translation>読み上げには音声エンジンが必要ですが、インストールされていません。

Debian パッケージ qt6-speech-speechd-plugin、speech-dispatcher、speech-dispatcher-espeak-ng をインストールしてから、Quirel を起動し直してください。</translation>
    </message>
    <message>
        <source>No installed voice reads %1.

Install the Debian package speech-dispatcher-espeak-ng (espeak-ng&apos;s voices for Chinese, Japanese, English and many more) or another voice of speech-dispatcher.</source>
        <translation>%1 を読める音声がインストールされていません。

Debian パッケージ speech-dispatcher-espeak-ng（中国語、日本語、英語など多くの言語の espeak-ng の音声）か、speech-dispatcher の別の音声をインストールしてください。</translation>
    </message>
    <message>
        <source>The speech engine stopped reading: %1</source>
        <translation>音声エンジンが読み上げを中止しました: %1</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>The engine&apos;s choice</source>
        <translation>エンジンの既定</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>その他の言語</translation>
    </message>
    <message>
        <source>No speech engine is installed.</source>
        <translation>音声エンジンがインストールされていません。</translation>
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
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>圧縮率</translation>
    </message>
    <message>
        <source>Delete this Book?</source>
        <translation>この本を削除しますか？</translation>
    </message>
    <message>
        <source>Zip File Error!</source>
        <translation>Zip ファイルのエラーです！</translation>
    </message>
    <message>
        <source>This is not a Palm document file!</source>
        <translation>これは Palm のドキュメントファイルではありません！</translation>
    </message>
    <message>
        <source>Not Enough Memory!</source>
        <translation>メモリが足りません！</translation>
    </message>
    <message>
        <source>Chinese (Big 5),Chinese (GB),Unicode,Japanese(Shift-JIS),Japanese(EUC),Unicode (UTF-8)</source>
        <translation>中国語 繁体字 (Big5),中国語 簡体字 (GB),Unicode,日本語 (Shift-JIS),日本語 (EUC),Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Small,Normal,Large,Super Large,8 pt,9 pt,10 pt,11 pt,12 pt,14 pt,16 pt,18 pt,20 pt,22 pt,24 pt</source>
        <translation>小,標準,大,特大,8 pt,9 pt,10 pt,11 pt,12 pt,14 pt,16 pt,18 pt,20 pt,22 pt,24 pt</translation>
    </message>
    <message>
        <source>Delete All Temporary Unzip Files?</source>
        <translation>一時展開ファイルをすべて削除しますか？</translation>
    </message>
    <message>
        <source>Delete All Hilight?</source>
        <translation>ハイライトをすべて削除しますか？</translation>
    </message>
    <message>
        <source>Delete This Hilight?</source>
        <translation>このハイライトを削除しますか？</translation>
    </message>
    <message>
        <source>Delete This Bookmark?</source>
        <translation>このブックマークを削除しますか？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>This is not a Quirel File!</source>
        <translation>これは Quirel のファイルではありません！</translation>
    </message>
    <message>
        <source>Link not found!</source>
        <translation>リンクが見つかりません！</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版社</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>著者</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Date Published</source>
        <translation>出版日</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>制作者</translation>
    </message>
    <message>
        <source>Date Produced</source>
        <translation>制作日</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>すべてのフォルダー</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>見つかりません！</translation>
    </message>
    <message>
        <source>Delete This Note?</source>
        <translation>このメモを削除しますか？</translation>
    </message>
    <message>
        <source>Enabling This Function by Opening &quot;Using QRM File&quot;</source>
        <translation>この機能を使うには「QRM ファイルを使う」をオンにしてください</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Doc File</source>
        <translation>Doc ファイル</translation>
    </message>
    <message>
        <source>Cannot save notes and bookmarks: </source>
        <translation>メモとブックマークを保存できません：</translation>
    </message>
    <message>
        <source>This book is protected (DRM) and cannot be read.</source>
        <translation>この本は DRM で保護されているため、読むことができません。</translation>
    </message>
    <message>
        <source>This is not an EPUB book that can be read: its container or package document is missing or damaged.</source>
        <translation>読むことのできる EPUB の本ではありません。コンテナーまたはパッケージ文書がないか、壊れています。</translation>
    </message>
    <message>
        <source>This EPUB book has no chapter that can be read.</source>
        <translation>この EPUB の本には読める章がありません。</translation>
    </message>
    <message>
        <source>[This chapter cannot be read.]</source>
        <translation>[この章は読めません。]</translation>
    </message>
    <message>
        <source>Open this address in the web browser?</source>
        <translation>このアドレスを Web ブラウザーで開きますか？</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>This book has no table of contents.</source>
        <translation>この本には目次がありません。</translation>
    </message>
    <message>
        <source>Ch. %1</source>
        <translation>第 %1 章</translation>
    </message>
    <message>
        <source>This MOBI or AZW3 book cannot be read: it is damaged.</source>
        <translation>この MOBI または AZW3 の本は読めません。壊れています。</translation>
    </message>
    <message>
        <source>This FictionBook cannot be read: it is damaged or holds no text.</source>
        <translation>この FictionBook の本は読めません。壊れているか、テキストがありません。</translation>
    </message>
    <message>
        <source>[This chapter is too large to be shown: it holds more than a million tags.]</source>
        <translation>[この章は大きすぎるため表示できません：タグが百万を超えています。]</translation>
    </message>
    <message>
        <source>Find Next,Bookmark,Full Screen,Last Link,Prev Page,Pages,Next Page,Auto Scroll,Click for Page Flip,Scroll Bar,Contents,Read Aloud</source>
        <translation>次を検索,ブックマーク,フルスクリーン,前のリンク,前のページ,ページ,次のページ,自動スクロール,クリックでページをめくる,スクロールバー,目次,読み上げ</translation>
    </message>
</context>
<context>
    <name>app::BookList</name>
    <message>
        <source>Choose another folder</source>
        <translation>別のフォルダーを選択</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>削除...</translation>
    </message>
    <message>
        <source>No books here yet. Open one with File, Open..., drop a book on this window, or choose the folder that holds your books above.</source>
        <translation>まだ本がありません。「ファイル」の「開く...」で開くか、このウィンドウに本をドロップするか、上で本のあるフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>フォルダー(&amp;O):</translation>
    </message>
</context>
</TS>
