<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AnnotationDialogs</name>
    <message>
        <source>Bookmark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>To</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hilight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Bookmark name</source>
        <translation>书签名称</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Cannot open &quot;</source>
        <translation>无法打开“</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>”。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>The file cannot be read: </source>
        <translation>无法读取文件：</translation>
    </message>
    <message>
        <source>It is a folder, not a book.</source>
        <translation>这是一个文件夹，而不是图书。</translation>
    </message>
    <message>
        <source>Quirel does not read this type of file.</source>
        <translation>Quirel 不能阅读此类型的文件。</translation>
    </message>
    <message>
        <source>The file is damaged, or it is not the kind of book its name says.</source>
        <translation>文件已损坏，或者不是其名称所表示的图书类型。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>清除菜单(&amp;C)</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>打开图书</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>图书</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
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
        <translation>路径</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字符数</translation>
    </message>
    <message>
        <source>Book Information</source>
        <translation>图书信息</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Place in the book: %1%</source>
        <translation>在书中的位置：%1%</translation>
    </message>
    <message>
        <source>Pages %1–%2 of %3</source>
        <translation>第 %1–%2 页，共 %3 页</translation>
    </message>
    <message>
        <source>Chapters read with repairs</source>
        <translation>经修复读取的章节</translation>
    </message>
    <message>
        <source>The book and its bookmarks and notes go to the Trash, from where they can be restored.</source>
        <translation>本书及其书签和笔记将移到回收站，可从那里恢复。</translation>
    </message>
    <message>
        <source>The book could not be moved to the Trash. Nothing was deleted.</source>
        <translation>无法将本书移到回收站。没有删除任何内容。</translation>
    </message>
</context>
<context>
    <name>FindDialogs</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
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
        <translation>查找全部</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>查找内容(&amp;N)：</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go To</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>% of page:</source>
        <translation>位置（%）：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>转到</translation>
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
        <translation>Word 文件 (*.psw)</translation>
    </message>
    <message>
        <source>Notes Files (*.pwi)</source>
        <translation>笔记文件 (*.pwi)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Select Book</source>
        <translation>选择图书</translation>
    </message>
    <message>
        <source>Import Word and Note Files...</source>
        <translation>导入 Word 和笔记文件...</translation>
    </message>
    <message>
        <source>Last Link</source>
        <translation>上一个链接</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Bookmark Management...</source>
        <translation>管理书签...</translation>
    </message>
    <message>
        <source>Hilight Management...</source>
        <translation>管理高亮...</translation>
    </message>
    <message>
        <source>Note Management...</source>
        <translation>管理笔记...</translation>
    </message>
    <message>
        <source>Add Bookmark...</source>
        <translation>添加书签...</translation>
    </message>
    <message>
        <source>Move To Bookmark...</source>
        <translation>转到书签...</translation>
    </message>
    <message>
        <source>Finding Collections...</source>
        <translation>查找全部...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Book Information</source>
        <translation>图书信息</translation>
    </message>
    <message>
        <source>Delete This Book...</source>
        <translation>删除这本书...</translation>
    </message>
    <message>
        <source>Delete Temp. Unzip File...</source>
        <translation>删除临时解压文件...</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>About Quirel</source>
        <translation>关于 Quirel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Delete this Book...</source>
        <translation>删除这本书...</translation>
    </message>
    <message>
        <source>Add Hilight</source>
        <translation>添加高亮</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>添加笔记...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>查词典</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete this Note</source>
        <translation>删除此笔记</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>目录...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>滚动条</translation>
    </message>
    <message>
        <source>Click for Page Flip</source>
        <translation>点击翻页</translation>
    </message>
    <message>
        <source>Auto Scroll</source>
        <translation>自动滚动</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>转到(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>书签(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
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
        <translation>朗读</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>This book is damaged: </source>
        <translation>此书已损坏：</translation>
    </message>
    <message>
        <source> text records could be read.</source>
        <translation> 个文本记录可以读取。</translation>
    </message>
    <message>
        <source>The book was changed on disk since it was opened, and is opened again: </source>
        <translation>此书打开后已在磁盘上被修改，现在重新打开：</translation>
    </message>
    <message>
        <source>This book takes </source>
        <translation>此书解压后占用 </translation>
    </message>
    <message>
        <source> MB unpacked, more than the free space of </source>
        <translation> MB，超过了以下位置的可用空间：</translation>
    </message>
    <message>
        <source> MB unpacked. Unpack it?</source>
        <translation> MB。要解压吗？</translation>
    </message>
    <message>
        <source>Cannot create the folder for unzipped books </source>
        <translation>无法创建解压图书的文件夹 </translation>
    </message>
    <message>
        <source>Cannot save the settings in </source>
        <translation>无法将设置保存到 </translation>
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
        <translation>剪切</translation>
    </message>
    <message>
        <source>Coopy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>上一条</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Zip File</source>
        <translation>Zip 文件</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>文件关联</translation>
    </message>
    <message>
        <source>Encode:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>字体：</translation>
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
        <translation>文字颜色：</translation>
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
        <translation>不换行</translation>
    </message>
    <message>
        <source>Use HTML File</source>
        <translation>使用 HTML 文件</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Using QRM File (Store Data)</source>
        <translation>使用 QRM 文件（保存数据）</translation>
    </message>
    <message>
        <source>Use Action key back to last link.</source>
        <translation>用确认键返回上一个链接。</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Use &lt;Font Color&gt;</source>
        <translation>使用 &lt;Font Color&gt; 颜色</translation>
    </message>
    <message>
        <source>Smart Line Feed</source>
        <translation>智能换行</translation>
    </message>
    <message>
        <source>Automatic Scroll(0.1 Sec):</source>
        <translation>自动滚动（0.1 秒）：</translation>
    </message>
    <message>
        <source>Hyper Link Color:</source>
        <translation>超链接颜色：</translation>
    </message>
    <message>
        <source>Name Tag Color:</source>
        <translation>名称标签颜色：</translation>
    </message>
    <message>
        <source>Hilight Color:</source>
        <translation>高亮颜色：</translation>
    </message>
    <message>
        <source>Zip File Encode:</source>
        <translation>Zip 文件编码：</translation>
    </message>
    <message>
        <source>Auto Delete After Reading</source>
        <translation>阅读后自动删除</translation>
    </message>
    <message>
        <source>Delete QRM File</source>
        <translation>删除 QRM 文件</translation>
    </message>
    <message>
        <source>Unzip Folder</source>
        <translation>解压文件夹</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>界面语言：</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Takes effect the next time Quirel starts.</source>
        <translation>下次启动 Quirel 时生效。</translation>
    </message>
    <message>
        <source>Line-breaking rules</source>
        <translation>避头尾规则</translation>
    </message>
    <message>
        <source>Show Ruby Readings</source>
        <translation>显示注音</translation>
    </message>
    <message>
        <source>epub</source>
        <translation>epub</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>词典：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Dictionary Program</source>
        <translation>词典程序</translation>
    </message>
    <message>
        <source>Hyphenation</source>
        <translation>断字</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Vertical writing</source>
        <translation>竖排</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减小</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>页边距：</translation>
    </message>
    <message>
        <source> em</source>
        <translation> 字宽</translation>
    </message>
    <message>
        <source>Longest line:</source>
        <translation>最长行：</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> 个字符</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>整页宽度</translation>
    </message>
    <message>
        <source>%1 ideographs in Chinese, Japanese and Korean books</source>
        <translation>中文、日文和韩文书为 %1 个汉字</translation>
    </message>
    <message>
        <source>Two pages side by side in a wide window</source>
        <translation>宽窗口中并排显示两页</translation>
    </message>
    <message>
        <source>The same page for text and packaged books</source>
        <translation>文本书和打包书也使用此页面</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech engine, and none is installed.

Install the Debian packages qt6-speech-speechd-plugin, speech-dispatcher and speech-dispatcher-espeak-ng, then start Quirel again.</source>
        <translation>朗读需要语音引擎，但尚未安装。

请安装 Debian 软件包 qt6-speech-speechd-plugin、speech-dispatcher 和 speech-dispatcher-espeak-ng，然后重新启动 Quirel。</translation>
    </message>
    <message>
        <source>No installed voice reads %1.

Install the Debian package speech-dispatcher-espeak-ng (espeak-ng&apos;s voices for Chinese, Japanese, English and many more) or another voice of speech-dispatcher.</source>
        <translation>没有已安装的语音能朗读%1。

请安装 Debian 软件包 speech-dispatcher-espeak-ng（espeak-ng 的中文、日语、英语等多种语言的语音）或 speech-dispatcher 的其他语音。</translation>
    </message>
    <message>
        <source>The speech engine stopped reading: %1</source>
        <translation>语音引擎停止了朗读：%1</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>语速</translation>
    </message>
    <message>
        <source>The engine&apos;s choice</source>
        <translation>引擎默认</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>其他语言</translation>
    </message>
    <message>
        <source>No speech engine is installed.</source>
        <translation>未安装语音引擎。</translation>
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
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>压缩率</translation>
    </message>
    <message>
        <source>Delete this Book?</source>
        <translation>删除这本书吗？</translation>
    </message>
    <message>
        <source>Zip File Error!</source>
        <translation>Zip 文件错误！</translation>
    </message>
    <message>
        <source>This is not a Palm document file!</source>
        <translation>这不是 Palm 文档文件！</translation>
    </message>
    <message>
        <source>Not Enough Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Chinese (Big 5),Chinese (GB),Unicode,Japanese(Shift-JIS),Japanese(EUC),Unicode (UTF-8)</source>
        <translation>繁体中文 (Big5),简体中文 (GB),Unicode,日语 (Shift-JIS),日语 (EUC),Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Small,Normal,Large,Super Large,8 pt,9 pt,10 pt,11 pt,12 pt,14 pt,16 pt,18 pt,20 pt,22 pt,24 pt</source>
        <translation>小,标准,大,特大,8 磅,9 磅,10 磅,11 磅,12 磅,14 磅,16 磅,18 磅,20 磅,22 磅,24 磅</translation>
    </message>
    <message>
        <source>Delete All Temporary Unzip Files?</source>
        <translation>删除所有临时解压文件吗？</translation>
    </message>
    <message>
        <source>Delete All Hilight?</source>
        <translation>删除全部高亮吗？</translation>
    </message>
    <message>
        <source>Delete This Hilight?</source>
        <translation>删除此高亮吗？</translation>
    </message>
    <message>
        <source>Delete This Bookmark?</source>
        <translation>删除此书签吗？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>This is not a Quirel File!</source>
        <translation>这不是 Quirel 文件！</translation>
    </message>
    <message>
        <source>Link not found!</source>
        <translation>找不到链接！</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版社</translation>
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
        <translation>书名</translation>
    </message>
    <message>
        <source>Date Published</source>
        <translation>出版日期</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>制作者</translation>
    </message>
    <message>
        <source>Date Produced</source>
        <translation>制作日期</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>所有文件夹</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>未找到！</translation>
    </message>
    <message>
        <source>Delete This Note?</source>
        <translation>删除此笔记吗？</translation>
    </message>
    <message>
        <source>Enabling This Function by Opening &quot;Using QRM File&quot;</source>
        <translation>请先打开“使用 QRM 文件”以启用此功能</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Doc File</source>
        <translation>Doc 文件</translation>
    </message>
    <message>
        <source>Cannot save notes and bookmarks: </source>
        <translation>无法保存笔记和书签：</translation>
    </message>
    <message>
        <source>This book is protected (DRM) and cannot be read.</source>
        <translation>此书受 DRM 保护，无法阅读。</translation>
    </message>
    <message>
        <source>This is not an EPUB book that can be read: its container or package document is missing or damaged.</source>
        <translation>这不是可阅读的 EPUB 图书：其容器或包文档缺失或已损坏。</translation>
    </message>
    <message>
        <source>This EPUB book has no chapter that can be read.</source>
        <translation>此 EPUB 图书没有可阅读的章节。</translation>
    </message>
    <message>
        <source>[This chapter cannot be read.]</source>
        <translation>[无法阅读此章节。]</translation>
    </message>
    <message>
        <source>Open this address in the web browser?</source>
        <translation>在网页浏览器中打开此地址吗？</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>This book has no table of contents.</source>
        <translation>此书没有目录。</translation>
    </message>
    <message>
        <source>Ch. %1</source>
        <translation>第 %1 章</translation>
    </message>
    <message>
        <source>This MOBI or AZW3 book cannot be read: it is damaged.</source>
        <translation>无法阅读此 MOBI 或 AZW3 图书：文件已损坏。</translation>
    </message>
    <message>
        <source>This FictionBook cannot be read: it is damaged or holds no text.</source>
        <translation>无法阅读此 FictionBook 图书：文件已损坏或不含文本。</translation>
    </message>
    <message>
        <source>[This chapter is too large to be shown: it holds more than a million tags.]</source>
        <translation>[本章过大，无法显示：其中的标记超过一百万个。]</translation>
    </message>
    <message>
        <source>Find Next,Bookmark,Full Screen,Last Link,Prev Page,Pages,Next Page,Auto Scroll,Click for Page Flip,Scroll Bar,Contents,Read Aloud</source>
        <translation>查找下一个,书签,全屏,上一个链接,上一页,页码,下一页,自动滚动,点击翻页,滚动条,目录,朗读</translation>
    </message>
</context>
<context>
    <name>app::BookList</name>
    <message>
        <source>Choose another folder</source>
        <translation>选择其他文件夹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>删除...</translation>
    </message>
    <message>
        <source>No books here yet. Open one with File, Open..., drop a book on this window, or choose the folder that holds your books above.</source>
        <translation>这里还没有书。用“文件”的“打开...”打开一本书，把书拖放到这个窗口上，或者在上面选择存放书的文件夹。</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>文件夹(&amp;O)：</translation>
    </message>
</context>
</TS>
