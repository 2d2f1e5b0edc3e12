// The style sheet and the script of the reference pages. The script filters
// the rows of a module page as one types (every word must appear in a row),
// lists the names that match in other modules from the search index, and
// carries the search from page to page in the address (?q=). A link to a
// row that the filter hides shows that row before the browser scrolls to it.
#include "reference_site.h"

namespace prefbase::tool::reference {

const char* const kStyleSheet =
    R"css(:root{--ink:#1d1d1f;--muted:#5f6b76;--line:#d8dde3;--head:#f3f5f7;--accent:#2a5db0;--changed:#fff4cc;--warn:#b3261e;--mono:"DejaVu Sans Mono",monospace}
*{box-sizing:border-box}
body{margin:0;font:14px/1.4 "DejaVu Sans",system-ui,sans-serif;color:var(--ink);background:#fff}
header{position:sticky;top:0;z-index:2;display:flex;flex-wrap:wrap;gap:.4em 1em;align-items:center;padding:.6em 1em;background:#fff;border-bottom:1px solid var(--line)}
header h1{font-size:1.1em;margin:0}
a{color:var(--accent);text-decoration:none}
a:hover{text-decoration:underline}
#q{flex:0 1 24em;font:inherit;padding:.3em .6em;border:1px solid #9aa3ad;border-radius:4px}
#count{color:var(--muted)}
nav.modules{flex-basis:100%;font-size:.85em;color:var(--muted)}
nav.modules a{margin-right:.6em}
nav.modules a.here{font-weight:bold;color:var(--ink)}
main{padding:.6em 1em 2em}
p.note,#elsewhere{color:var(--muted);margin:.4em 0}
code,.r>div:nth-child(1),.r>div:nth-child(3){font:12.5px/1.35 var(--mono);white-space:pre-wrap}
small,.dim{color:var(--muted)}
.hd,.r{display:grid;grid-template-columns:24% 7% 12% 25% 14% 18%}
.loaded>.hd,.loaded>.r{grid-template-columns:17% 6% 9% 14% 10% 11% 11% 9% 13%}
.hd{position:sticky;top:var(--header,3.2em);z-index:1;background:var(--head);font-weight:bold;border-bottom:1px solid var(--line)}
.r{border-bottom:1px solid var(--line);content-visibility:auto;contain-intrinsic-size:auto 44px;scroll-margin-top:8em}
.hd>div,.r>div{padding:.3em .45em;overflow-wrap:break-word;min-width:0}
.r[hidden]{display:none}
.r:target{background:#dbe8ff}
.r.chg>.v{background:var(--changed)}
.chg-mark{display:inline-block;margin-left:.3em;padding:0 .35em;border-radius:3px;background:#b07d00;color:#fff;font:bold .75em/1.5 "DejaVu Sans",sans-serif}
ul.w{margin:0;padding-left:1.1em;color:var(--warn);font-size:.9em}
.ok{color:#2e7d32}
.off{color:var(--muted);text-decoration:line-through}
table{border-collapse:collapse}
th,td{border-bottom:1px solid var(--line);padding:.3em .6em;text-align:left;vertical-align:middle}
thead th{background:var(--head)}
td.num{text-align:right;font-variant-numeric:tabular-nums}
#results ol{padding-left:1.5em}
svg.sample{display:block;max-width:100%;height:auto}
)css";

const char* const kPageScript = R"js((function(){"use strict";
var q=document.getElementById("q"),count=document.getElementById("count"),body=document.body;
var page=body.getAttribute("data-page"),here=body.getAttribute("data-module")||"";
var index=window.PREFBASE_INDEX||{m:[]};
var rows=null,texts=null;
function words(){return q.value.toLowerCase().split(/\s+/).filter(Boolean);}
function has(text,ws){for(var i=0;i<ws.length;i++)if(text.indexOf(ws[i])<0)return false;return true;}
function prepare(){if(rows)return;rows=Array.prototype.slice.call(document.querySelectorAll(".defaults>.r"));texts=rows.map(function(r){return r.textContent.toLowerCase();});}
function filterRows(ws){prepare();var shown=0;for(var i=0;i<rows.length;i++){var ok=!ws.length||has(texts[i],ws);if(rows[i].hidden===ok)rows[i].hidden=!ok;if(ok)shown++;}
count.textContent=ws.length?shown+" of "+rows.length+" defaults":rows.length+" defaults";}
function idOf(name){var out="",bytes=new TextEncoder().encode(name);for(var i=0;i<bytes.length;i++){var b=bytes[i],c=String.fromCharCode(b);
out+=/[A-Za-z0-9_.\-]/.test(c)?c:"~"+(b<16?"0":"")+b.toString(16).toUpperCase();}return out||"~";}
function withQuery(href){var v=q.value.trim();var at=href.indexOf("#"),hash=at<0?"":href.slice(at),base=(at<0?href:href.slice(0,at)).split("?")[0];return base+(v?"?q="+encodeURIComponent(v):"")+hash;}
function link(text,href){var a=document.createElement("a");a.textContent=text;a.href=withQuery(href);return a;}
function nameMatches(ws,limit){var found=[],per=[],total=0;
for(var m=0;m<index.m.length;m++){var mod=index.m[m],n=0;
for(var i=0;i<mod.e.length;i++){var e=mod.e[i],name=typeof e==="string"?e:e[0],full=mod.n==="New"?name:mod.n+"_"+name;
if(has(full.toLowerCase(),ws)){n++;total++;if(found.length<limit)found.push({module:mod.n,name:full,id:typeof e==="string"?idOf(full):e[1]});}}
if(n)per.push({module:mod.n,count:n});}
return{found:found,per:per,total:total};}
function elsewhere(ws){var box=document.getElementById("elsewhere");if(!box)return;box.textContent="";if(!ws.length)return;
var r=nameMatches(ws,0),others=r.per.filter(function(p){return p.module!==here;});if(!others.length)return;
box.appendChild(document.createTextNode("Names that match in other modules: "));
others.forEach(function(p,i){if(i)box.appendChild(document.createTextNode(", "));box.appendChild(link(p.module+" ("+p.count+")",p.module+".html"));});}
function results(ws){var box=document.getElementById("results");box.textContent="";if(!ws.length){count.textContent="";return;}
var r=nameMatches(ws,200);count.textContent=r.total+" matching names";
var per=document.createElement("p");per.className="note";r.per.forEach(function(p,i){if(i)per.appendChild(document.createTextNode(", "));per.appendChild(link(p.module+" ("+p.count+")",p.module+".html"));});box.appendChild(per);
var list=document.createElement("ol");r.found.forEach(function(f){var li=document.createElement("li");var a=link(f.name,f.module+".html#"+f.id);a.className="hit";li.appendChild(a);li.appendChild(document.createTextNode(" "));var s=document.createElement("small");s.textContent=f.module;li.appendChild(s);list.appendChild(li);});
box.appendChild(list);if(r.total>r.found.length){var more=document.createElement("p");more.className="note";more.textContent="and "+(r.total-r.found.length)+" more: narrow the search or open a module.";box.appendChild(more);}}
function carry(){var links=document.querySelectorAll("a.carry");for(var i=0;i<links.length;i++)links[i].href=withQuery(links[i].getAttribute("href"));}
function render(){var t0=performance.now(),ws=words();
if(page==="module"){filterRows(ws);elsewhere(ws);}else if(page==="index"){results(ws);}
carry();var v=q.value.trim();try{history.replaceState(null,"",location.pathname+(v?"?q="+encodeURIComponent(v):"")+location.hash);}catch(e){}
body.setAttribute("data-filter-ms",(performance.now()-t0).toFixed(1));body.setAttribute("data-filtered",q.value);}
function show(id){var row=id&&document.getElementById(id);if(!row||!row.hidden)return false;row.hidden=false;if(rows)count.textContent=rows.filter(function(r){return!r.hidden;}).length+" of "+rows.length+" defaults";return true;}
function reveal(){if(show(location.hash.slice(1)))document.getElementById(location.hash.slice(1)).scrollIntoView();}
document.addEventListener("click",function(e){var a=e.target.closest&&e.target.closest("a[href^='#']");if(a)show(a.getAttribute("href").slice(1));});
var header=document.querySelector("header");if(header)document.documentElement.style.setProperty("--header",header.offsetHeight+"px");
q.addEventListener("input",render);window.addEventListener("hashchange",reveal);
var initial=new URLSearchParams(location.search).get("q");if(initial){q.value=initial;render();reveal();}else if(page==="module"){prepare();count.textContent=rows.length+" defaults";}
})();
)js";

} // namespace prefbase::tool::reference
